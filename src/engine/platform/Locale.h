#pragma once

namespace corvenly {

/// Takes out of the environment every locale variable (`LANG`, `LANGUAGE`, `LC_...`) whose text is not UTF-8 or holds
/// a control character. The library that draws the pictures reads these as UTF-8 and ends the process on anything
/// else, and the one that finds the fonts echoes a name that it does not know to the terminal as it is; the game takes
/// its language from the record, so all that they would choose is the system's own messages. Call at the start of
/// `main`, before any thread is started or any library has read them.
void DropUnreadableLocale();

}  // namespace corvenly
