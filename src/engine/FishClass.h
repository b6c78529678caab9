#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/FishBase.h"

// The arguments a species' fish are drawn with: the variant (the kind for
// the 25-kind classes) and, for the composite class, an extra texture.
struct DrawArgs {
    int variant = 0;
    int extraTexture = 0;
};

// What the engine needs to know of one model class to keep its fish by value
// in a species array and to draw them: its storage, how to construct, move
// and destroy one in place, and its Draw with the species' arguments.
struct FishClassInfo {
    const char* name;
    std::size_t size;
    std::size_t align;
    void (*construct)(void* at);
    void (*relocate)(void* from, void* to);  // move into to, then end from
    void (*destroy)(void* at);
    CFishBase* (*base)(void* at);
    void (*draw)(CFishBase& fish, const DrawArgs& args);
};

namespace fish_class_detail {

template <class T, class = void>
struct DrawsKindAndTexture : std::false_type {};
template <class T>
struct DrawsKindAndTexture<T, std::void_t<decltype(std::declval<T&>().Draw(0, 0u))>> : std::true_type {};

template <class T, class = void>
struct DrawsVariant : std::false_type {};
template <class T>
struct DrawsVariant<T, std::void_t<decltype(std::declval<T&>().Draw(0))>> : std::true_type {};

template <class T>
void DrawWith(CFishBase& fish, const DrawArgs& args) {
    T& model = static_cast<T&>(fish);
    if constexpr (DrawsKindAndTexture<T>::value) {
        model.Draw(args.variant, static_cast<unsigned>(args.extraTexture));
    } else if constexpr (DrawsVariant<T>::value) {
        model.Draw(args.variant);
    } else {
        model.Draw();
    }
}

}  // namespace fish_class_detail

// The description of model class T, whose Draw takes (kind, texture),
// (variant) or nothing.
template <class T>
FishClassInfo DescribeFishClass(const char* name) {
    static_assert(std::is_base_of_v<CFishBase, T>, "a fish model class derives from CFishBase");
    return FishClassInfo{
        name,
        sizeof(T),
        alignof(T),
        [](void* at) { ::new (at) T(); },
        [](void* from, void* to) {
            T* source = static_cast<T*>(from);
            ::new (to) T(std::move(*source));
            source->~T();
        },
        [](void* at) { static_cast<T*>(at)->~T(); },
        [](void* at) -> CFishBase* { return static_cast<T*>(at); },
        &fish_class_detail::DrawWith<T>,
    };
}
