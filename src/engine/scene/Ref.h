#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace corvenly {

/// Thrown when an empty or dead `Ref` is used.
class DeadReference : public std::logic_error {
    using logic_error::logic_error;
};

/// Base of everything a `Ref` can point at. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void ThrowDead(const std::type_info& pointerType);

    /// The current generation of every slot. Slots outlive an engine, so a static `Ref` dies with its game.
    static const uint32_t* generations_;
    uint32_t slot_;
};

/// A stored reference to an object or component that other code may destroy. A dead one tests false, and using it
/// throws. `T` may be only forward-declared where the field is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->slot_;
        generation_ = Tracked::generations_[slot_];
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null when there is none any more.
    T* get() const { return target_ && Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const {
        T* target = get();
        if (!target) Tracked::ThrowDead(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// All dead references are equal to each other and to null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace corvenly
