#ifndef _ACISTopo_TopoEntity_HeaderFile
#define _ACISTopo_TopoEntity_HeaderFile

#include <ACISGeom_GeomEntity.hxx>
#include <ModelData_Point.hxx>

#include <iosfwd>

namespace velto {
namespace internal {

class ACISBase_Formatter;
class ACISBase_Parser;

//! The base of the topology records: an optional bounding box (from version
//! 800) and the navigation between parents, children and siblings.
class VELTO_EXPORT ACISTopo_TopoEntity : public ACISGeom_GeomEntity
{
public:
    ACISTopo_TopoEntity();
    ~ACISTopo_TopoEntity() override;

    //! The first child (a link's handle; null when there is none).
    virtual opencascade::handle<ACISTopo_TopoEntity> FirstChild() const = 0;
    //! The next sibling.
    virtual opencascade::handle<ACISTopo_TopoEntity> Next() const = 0;
    //! The sibling whose Next() is this entity in the parent's chain.
    virtual ACISTopo_TopoEntity* Prev() const;
    virtual ACISTopo_TopoEntity* Parent() const = 0;

    //! From version 800: "T" and two positions, or "F".
    void ReadBndBox (std::istream& theStream, ACISBase_Parser& theParser);
    void WriteBndBox (std::ostream& theStream, ACISBase_Formatter& theFormatter) const;

    bool HasBndBox() const { return myBox != nullptr; }
    //! The low (0) or high (1) corner; the box must exist.
    const ModelData_Point& BndBoxCorner (int theIndex) const { return myBox[theIndex]; }
    ModelData_Point&       ChangeBndBoxCorner (int theIndex) { return myBox[theIndex]; }
    //! A new box at the widest finite range replaces the old one.
    void CreateBndBox();
    void RemoveBndBox();

private:
    ModelData_Point* myBox; //!< two corners, from the kit's allocator

public:
    DEFINE_STANDARD_RTTIEXT (ACISTopo_TopoEntity, ACISGeom_GeomEntity)
};

} // namespace internal
} // namespace velto

#endif
