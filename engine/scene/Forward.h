/*
 * Declares engine types by name alone, so headers that use only pointers or references can skip
 * their full definitions.
 */
#pragma once

namespace engine {

class AsyncOperation;
class Component;
class GameObject;
class Object;
class Prefab;
class Runtime;
class Scene;
class SceneManager;
class Transform;
template<class T>
class WeakRef;

struct Bounds;
struct Color;
struct Matrix4x4;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;
class Plane;
class Ray;

} // namespace engine
