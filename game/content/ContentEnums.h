/*
 * Gives each enumeration used in content a table from the text in the JSON to the value in code.
 * The tables are template specialisations picked by the enum's type, so the same word can stand in
 * several of them without a clash. EnumNames serves fields that hold one value, FlagNames the
 * constraints, which are bit flags. A specialisation must be visible before the first use that
 * needs it, so headers that describe such fields include this one.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/animation/AnimatorControllerDesc.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/content/CatalogueDef.h"
#include "game/content/ColliderDef.h"
#include "game/content/FieldReader.h"
#include "game/content/StageDef.h"

// How content names the values of the enumerations it uses: as the code spells them.

template <class E, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, E>, N>;

// The size given to NameTable must match the entries: one too many does not compile, but one too
// few leaves a last pair with an empty name.
template <>
struct EnumNames<engine::PrimitiveMesh> {
  using M = engine::PrimitiveMesh;
  static constexpr NameTable<M, 6> kNames = {{{"Box", M::Box},
                                              {"Sphere", M::Sphere},
                                              {"Capsule", M::Capsule},
                                              {"Cylinder", M::Cylinder},
                                              {"Plane", M::Plane},
                                              {"Quad", M::Quad}}};
};

// The shape decides how ColliderDef reads its size: {1, 2, 1} is a box with those edges, but a
// capsule of radius 0.5 and height 2.
template <>
struct EnumNames<ShapeKind> {
  static constexpr NameTable<ShapeKind, 3> kNames = {
      {{"Box", ShapeKind::Box}, {"Sphere", ShapeKind::Sphere}, {"Capsule", ShapeKind::Capsule}}};
};

template <>
struct EnumNames<GateKind> {
  static constexpr NameTable<GateKind, 2> kNames = {
      {{"Power", GateKind::Power}, {"Speed", GateKind::Speed}}};
};

// A catalogue that leaves afterCompletion out gets Repeat. Random makes the loader also check that
// a level is left to pick after each one.
template <>
struct EnumNames<CatalogueLooping> {
  using L = CatalogueLooping;
  static constexpr NameTable<L, 3> kNames = {
      {{"Random", L::Random}, {"Repeat", L::Repeat}, {"AlwaysLast", L::AlwaysLast}}};
};

template <>
struct EnumNames<engine::AnimatorParameterType> {
  using T = engine::AnimatorParameterType;
  static constexpr NameTable<T, 4> kNames = {
      {{"Float", T::Float}, {"Int", T::Int}, {"Bool", T::Bool}, {"Trigger", T::Trigger}}};
};

template <>
struct EnumNames<engine::AnimatorConditionMode> {
  using C = engine::AnimatorConditionMode;
  static constexpr NameTable<C, 6> kNames = {{{"If", C::If},
                                              {"IfNot", C::IfNot},
                                              {"Greater", C::Greater},
                                              {"Less", C::Less},
                                              {"Equals", C::Equals},
                                              {"NotEqual", C::NotEqual}}};
};

// TurnLeft and TurnRight are motions; the enemy triggers turnLeft and turnRight that the loader
// asks for are parameter names, a separate set.
template <>
struct EnumNames<engine::ProceduralMotion::Motion> {
  using M = engine::ProceduralMotion::Motion;
  static constexpr NameTable<M, 6> kNames = {{{"None", M::None},
                                              {"Idle", M::Idle},
                                              {"Run", M::Run},
                                              {"FallBackward", M::FallBackward},
                                              {"TurnLeft", M::TurnLeft},
                                              {"TurnRight", M::TurnRight}}};
};

// FreezeRotation covers the X and Z flags that the loader demands of the squad's body, so content
// may write it instead of naming both.
template <>
struct FlagNames<engine::RigidbodyConstraints> {
  using C = engine::RigidbodyConstraints;
  static constexpr NameTable<C, 10> kNames = {{{"FreezePositionX", C::FreezePositionX},
                                               {"FreezePositionY", C::FreezePositionY},
                                               {"FreezePositionZ", C::FreezePositionZ},
                                               {"FreezeRotationX", C::FreezeRotationX},
                                               {"FreezeRotationY", C::FreezeRotationY},
                                               {"FreezeRotationZ", C::FreezeRotationZ},
                                               {"FreezePosition", C::FreezePosition},
                                               {"FreezeRotation", C::FreezeRotation},
                                               {"FreezeAll", C::FreezeAll},
                                               {"None", C::None}}};
};
