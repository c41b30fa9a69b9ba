/*
 * Keeps the table behind the event bus and checks handler types for the templates in the header.
 * Those templates cast a `Chain` to its typed form without a check of their own, so each first
 * comes through `OnListenerAdding`, `OnListenerRemoving` or `ChainToCall`, which throw on a
 * mismatch. A chain whose owners are all gone counts as empty throughout.
 */
#include "framework/core/EventCenter.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/scene/Service.h"
#include "engine/scene/TypeName.h"

namespace corvenly {
namespace {

/// The messages below say, in order: a handler of another type is added; removal from a code that has no entry, that
/// has no handler, that has handlers of another type; a broadcast of other types than the handlers take.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<std::string, Args...> message, EventTypeEnum eventType, Args&&... args) {
    // The event's name is always {0}, so the caller's own arguments start at {1}.
    throw std::logic_error(fmt::format(message, EnumName(eventType), std::forward<Args>(args)...));
}

}  // namespace

struct EventCenter::Table {
    std::map<EventTypeEnum, std::unique_ptr<Chain>> m_EventTable;

    static Chain* Find(EventTypeEnum eventType) {
        const auto& chains = Service<Table>().m_EventTable;
        // Uses `find`, since indexing would leave an empty entry behind for every code that is
        // merely asked about.
        const auto found = chains.find(eventType);
        return found == chains.end() ? nullptr : found->second.get();
    }
};

bool EventCenter::HasListener(EventTypeEnum eventType) {
    const Chain* chain = Table::Find(eventType);
    return chain && !chain->empty();
}

std::unique_ptr<EventCenter::Chain>& EventCenter::OnListenerAdding(EventTypeEnum eventType,
                                                                   const std::type_info& handlerType) {
    std::unique_ptr<Chain>& chain = Service<Table>().m_EventTable[eventType];
    // Drops a chain without live handlers, so that its old argument list does not bind the next
    // listener. `AddListener` fills the empty slot.
    if (chain && chain->empty()) chain.reset();
    if (chain && chain->handlerType() != handlerType)
        Fail("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}", eventType,
             TypeName(chain->handlerType()), TypeName(handlerType));
    return chain;
}

EventCenter::Chain& EventCenter::OnListenerRemoving(EventTypeEnum eventType, const std::type_info& handlerType) {
    Chain* chain = Table::Find(eventType);
    if (!chain) Fail("移除监听错误：没有事件码{0}", eventType);
    if (chain->empty()) Fail("移除监听错误：事件{0}没有对应的委托", eventType);
    if (chain->handlerType() != handlerType)
        Fail("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", eventType,
             TypeName(chain->handlerType()), TypeName(handlerType));
    return *chain;
}

void EventCenter::OnListenerRemoved(EventTypeEnum eventType) {
    // Runs after the handler is taken out. This may destroy a chain that is just being broadcast;
    // the running call holds its own share of the handler list and finishes.
    if (!HasListener(eventType)) Service<Table>().m_EventTable.erase(eventType);
}

EventCenter::Chain* EventCenter::ChainToCall(EventTypeEnum eventType, const std::type_info& handlerType) {
    Chain* chain = Table::Find(eventType);
    // With nobody listening, a broadcast does nothing, whatever the types of its arguments.
    if (!chain || chain->empty()) return nullptr;
    if (chain->handlerType() != handlerType) Fail("广播事件错误：事件{0}对应委托具有不同的类型", eventType);
    return chain;
}

}  // namespace corvenly
