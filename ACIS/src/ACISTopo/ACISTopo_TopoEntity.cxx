/*
 * Manages the optional bounding box of a topology record and finds an entity's previous sibling.
 * The box is one block of two points, and a null pointer stands for no box, which is what the
 * written flag reports. Reading and writing share the same version threshold and field order, so a
 * change to one must be made in the other.
 */
#include <ACISTopo_TopoEntity.hxx>

#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_DataParser.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISBase_Parser.hxx>
#include <Base_Allocator.hxx>
#include <ModelData_Point.hxx>

#include <gp_Pnt.hxx>

#include <cfloat>
#include <new>
#include <unordered_set>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISTopo_TopoEntity, ACISGeom_GeomEntity)

ACISTopo_TopoEntity::ACISTopo_TopoEntity() : myBox (nullptr) {}

ACISTopo_TopoEntity::~ACISTopo_TopoEntity()
{
    RemoveBndBox();
}

void ACISTopo_TopoEntity::CreateBndBox()
{
    // Dropping the old block first leaves myBox null, so a failed allocation throws with no box
    // rather than a dangling pointer.
    RemoveBndBox();
    void* aBlock = velto_malloc (2 * sizeof (ModelData_Point));
    if (!aBlock) {
        throw std::bad_alloc();
    }
    myBox = static_cast<ModelData_Point*> (aBlock);
    new (myBox) ModelData_Point (-DBL_MAX, -DBL_MAX, -DBL_MAX);
    new (myBox + 1) ModelData_Point (DBL_MAX, DBL_MAX, DBL_MAX);
}

void ACISTopo_TopoEntity::RemoveBndBox()
{
    if (myBox) {
        velto_free (myBox);
        myBox = nullptr;
    }
}

// Walks forward from the parent's first child: in a chain A, B, C, a call on C returns B. The
// result is null without a parent, when the walk ends before reaching this entity, or for the head
// of a chain that does not loop back.
ACISTopo_TopoEntity* ACISTopo_TopoEntity::Prev() const
{
    const ACISTopo_TopoEntity* aParent = Parent();
    if (!aParent) {
        return nullptr;
    }
    // A damaged chain may close on itself: the walk stops at the first
    // sibling met twice.
    std::unordered_set<const ACISTopo_TopoEntity*> aMet;
    opencascade::handle<ACISTopo_TopoEntity>       aCurrent = aParent->FirstChild();
    while (!aCurrent.IsNull() && aMet.insert (aCurrent.get()).second) {
        opencascade::handle<ACISTopo_TopoEntity> aNext = aCurrent->Next();
        if (aNext.get() == this) {
            return aCurrent.get();
        }
        aCurrent = aNext;
    }
    return nullptr;
}

void ACISTopo_TopoEntity::ReadBndBox (std::istream& theStream, ACISBase_Parser& theParser)
{
    if (theParser.FileVersion() < 800) {
        return;
    }
    ACISBase_DataParser& aCodec = *theParser.DataParser();
    bool                 hasBox = false;
    aCodec.ParseLogical (theStream, hasBox);
    if (!hasBox) {
        return;
    }
    // Allocated only once the flag says that two positions follow, low corner first.
    CreateBndBox();
    aCodec.ParsePosition (theStream, static_cast<gp_Pnt&> (myBox[0]));
    aCodec.ParsePosition (theStream, static_cast<gp_Pnt&> (myBox[1]));
}

void ACISTopo_TopoEntity::WriteBndBox (std::ostream& theStream, ACISBase_Formatter& theFormatter) const
{
    if (theFormatter.TargetVersion() < 800) {
        return;
    }
    ACISBase_DataFormatter& aWriter = *theFormatter.DataFormatter();
    aWriter.FormatLogical (theStream, myBox != nullptr);
    if (myBox) {
        aWriter.FormatPosition (theStream, static_cast<const gp_Pnt&> (myBox[0]));
        aWriter.FormatPosition (theStream, static_cast<const gp_Pnt&> (myBox[1]));
    }
}

} // namespace internal
} // namespace velto
