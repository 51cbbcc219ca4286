// A routine a room registers with the window (a menu command, a step of a
// phase, a part of the command-state refresh, an object dialog's opener).
// A room's routine reaches the window through Raumfenster and takes no
// argument; a routine of the window itself may still take the window.
#pragma once

#include <cstddef>
#include <type_traits>

class TFenster;

class Raumruf
{
public:
    using Ohne = void (*)();
    using Mit = void (*)(TFenster &);

    Raumruf() = default;
    Raumruf(std::nullptr_t) {}
    // A function or a capture-free lambda of either form.
    template <class F, class = std::enable_if_t<std::is_convertible_v<F, Ohne> || std::is_convertible_v<F, Mit>>>
    Raumruf(F f)
    {
        if constexpr (std::is_convertible_v<F, Ohne>)
            ohne_ = f;
        else
            mit_ = f;
    }

    explicit operator bool() const { return ohne_ || mit_; }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Raumruf &r) const = default;

    void operator()(TFenster &fenster) const
    {
        if (ohne_)
            ohne_();
        else if (mit_)
            mit_(fenster);
    }

private:
    Ohne ohne_ = nullptr;
    Mit mit_ = nullptr;
};
