/*
 * Looks up `m_key` through `DataManager` and writes the result into the text.
 */
#include "framework/ui/mTextAdd.h"

#include "engine/ui/Text.h"
#include "framework/data/DataManager.h"

namespace corvenly {

void mTextAdd::SetValue() {
    object().Need<Text>().SetText(DataManager::Instance().GetLocalText(m_key));
}

}  // namespace corvenly
