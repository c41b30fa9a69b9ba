/*
 * Gives each Tracked object a slot with a generation count, which a Ref copies and later compares
 * to learn whether its target still lives.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "engine/scene/TypeName.h"

namespace corvenly {
namespace {

std::vector<uint32_t> generations;
std::vector<uint32_t> freeSlots;

}  // namespace

const uint32_t* Tracked::generations_ = nullptr;

Tracked::Tracked() {
    if (freeSlots.empty()) {
        slot_ = uint32_t(generations.size());
        generations.push_back(1);
        // Growing may move the array, so the pointer that Ref reads is renewed.
        generations_ = generations.data();
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    // Raised before the slot is reused, so old references do not match the next object there.
    ++generations[slot_];
    freeSlots.push_back(slot_);
}

void Tracked::ThrowDead(const std::type_info& pointerType) {
    throw DeadReference("use of an empty or dead reference: " + TypeName(pointerType));
}

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // Demangling can fail and give null; the raw name then serves.
    std::string name = readable ? readable : type.name();
    std::free(readable);
    constexpr std::string_view kOurs = "corvenly::";
    for (size_t at; (at = name.find(kOurs)) != std::string::npos;) name.erase(at, kOurs.size());
    return name;
}

}  // namespace corvenly
