#pragma once

namespace Mivo {
namespace Geometry {

class GeometryObject;

// A counted reference on a GeometryObject: while it exists the object stays alive, so a
// record that names an object (an undo step, a face list) can never point at freed
// memory or at a new object that took the old one's address. Ordered by address.
class GeometryObjectReference
{
public:
    GeometryObjectReference() = default;
    explicit GeometryObjectReference(GeometryObject* object);
    GeometryObjectReference(const GeometryObjectReference& other);
    GeometryObjectReference(GeometryObjectReference&& other) noexcept;
    GeometryObjectReference& operator=(GeometryObjectReference other) noexcept;
    ~GeometryObjectReference();

    GeometryObject* Get() const { return object; }
    GeometryObject* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }

    friend bool operator<(const GeometryObjectReference& a, const GeometryObjectReference& b)
    {
        return a.object < b.object;
    }
    friend bool operator<(const GeometryObjectReference& a, const GeometryObject* b) { return a.object < b; }
    friend bool operator<(const GeometryObject* a, const GeometryObjectReference& b) { return a < b.object; }
    friend bool operator==(const GeometryObjectReference& a, const GeometryObjectReference& b)
    {
        return a.object == b.object;
    }

private:
    GeometryObject* object = nullptr;
};

} // namespace Geometry
} // namespace Mivo
