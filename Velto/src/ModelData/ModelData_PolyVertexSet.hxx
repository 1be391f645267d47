#ifndef _ModelData_PolyVertexSet_HeaderFile
#define _ModelData_PolyVertexSet_HeaderFile

#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyShape.hxx>

namespace velto {

class ModelData_Appearance;

namespace internal {
class ModelData_PolyVertexSetImpl;
}

//! A set of vertices with optional colours and an appearance: the base of
//! triangle, polyline and point sets. Counting and "has" queries answer 0 or
//! false on a null set; reading an element needs a non-null set.
class VELTO_EXPORT ModelData_PolyVertexSet : public ModelData_PolyShape
{
public:
    ModelData_PolyVertexSet() {}
    explicit ModelData_PolyVertexSet (internal::ModelData_PolyVertexSetImpl* theImpl);

    int NumberOfVertices() const;
    bool IsEmpty() const { return NumberOfVertices() == 0; }
    const ModelData_Point& Coordinate (int theIndex) const;

    bool HasColors() const;
    int NumberOfColors() const;
    const ModelData_Color& Color (int theIndex) const;

    //! A null appearance for a null set or a set without one.
    ModelData_Appearance Appearance() const;

    //! Stores the appearance and, when it converts, makes its X3D form the
    //! shape node's appearance; nothing for a null set.
    void SetAppearance (const ModelData_Appearance& theAppearance);
};

} // namespace velto

#endif
