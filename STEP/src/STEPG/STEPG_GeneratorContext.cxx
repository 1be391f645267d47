/*
 * Describes an entity that a message is about in words that lead back to the file: its record
 * number, its keyword and what is lost when it fails. HandledSubject asks RecordNumber first and
 * returns an empty subject when there is no number. Otherwise it adds the type name and takes the
 * loss from a chain of type tests. The chain returns at its first match, so the order of its tests
 * decides the text.
 */
#include <STEPG_GeneratorContext.hxx>

#include <STEPBase_Helper.hxx>
#include <STEPSchema_CartesianTransformationOperator.hxx>
#include <STEPSchema_CompositeCurveSegment.hxx>
#include <STEPSchema_ConnectedFaceSet.hxx>
#include <STEPSchema_Curve.hxx>
#include <STEPSchema_Direction.hxx>
#include <STEPSchema_Edge.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_Loop.hxx>
#include <STEPSchema_MappedItem.hxx>
#include <STEPSchema_Placement.hxx>
#include <STEPSchema_Point.hxx>
#include <STEPSchema_Representation.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_SolidModel.hxx>
#include <STEPSchema_Surface.hxx>
#include <STEPSchema_TessellatedItem.hxx>
#include <STEPSchema_Vector.hxx>
#include <STEPSchema_Vertex.hxx>

#include <P21Base_RecordNumbers.hxx>
#include <P21RM_TypeNames.hxx>

namespace velto {
namespace internal {

namespace {

//! What is lost with an entity that gave nothing, by its kind: topology
//! before geometry, for an edge curve or a poly loop is both.
const char* STEPG_GeneratorContext_Loss (const P21Schema_BaseEntity& theEntity)
{
    const P21Schema_BaseEntity* anEntity = &theEntity;
    if (dynamic_cast<const STEPSchema_Vertex*> (anEntity)) {
        return "the vertex is lost";
    }
    // A segment of a composite curve is reported as an edge, just like a topological one.
    if (dynamic_cast<const STEPSchema_Edge*> (anEntity) || dynamic_cast<const STEPSchema_CompositeCurveSegment*> (anEntity)) {
        return "the edge is lost";
    }
    if (dynamic_cast<const STEPSchema_Loop*> (anEntity)) {
        return "the loop is lost";
    }
    if (dynamic_cast<const STEPSchema_FaceBound*> (anEntity)) {
        return "the face loses this boundary";
    }
    // In the STEP schema a face surface is a geometric item as well as a face; it is caught here,
    // as is an advanced face, which derives from it.
    if (dynamic_cast<const STEPSchema_Face*> (anEntity)) {
        return "the face is lost";
    }
    // Open and closed shells are both connected face sets, so one test serves them.
    if (dynamic_cast<const STEPSchema_ConnectedFaceSet*> (anEntity)) {
        return "the shell is lost";
    }
    if (dynamic_cast<const STEPSchema_SolidModel*> (anEntity)) {
        return "the solid is lost";
    }
    if (dynamic_cast<const STEPSchema_ShellBasedSurfaceModel*> (anEntity) || dynamic_cast<const STEPSchema_FaceBasedSurfaceModel*> (anEntity)) {
        return "the surface model is lost";
    }
    if (dynamic_cast<const STEPSchema_GeometricSet*> (anEntity)) {
        return "the curves and points of the set are lost";
    }
    if (dynamic_cast<const STEPSchema_TessellatedItem*> (anEntity)) {
        return "the mesh is lost";
    }
    // A mapped item places a shape that other mapped items may place as well, so the text limits
    // the loss to this one place.
    if (dynamic_cast<const STEPSchema_MappedItem*> (anEntity)) {
        return "the shape it places is lost there";
    }
    if (dynamic_cast<const STEPSchema_Representation*> (anEntity)) {
        return "the shape is lost";
    }
    if (dynamic_cast<const STEPSchema_Curve*> (anEntity)) {
        return "the curve is lost";
    }
    if (dynamic_cast<const STEPSchema_Surface*> (anEntity)) {
        return "the surface is lost";
    }
    if (dynamic_cast<const STEPSchema_Point*> (anEntity)) {
        return "the point is lost";
    }
    if (dynamic_cast<const STEPSchema_Placement*> (anEntity) || dynamic_cast<const STEPSchema_Direction*> (anEntity)
        || dynamic_cast<const STEPSchema_Vector*> (anEntity) || dynamic_cast<const STEPSchema_CartesianTransformationOperator*> (anEntity)) {
        return "what is placed by it is lost";
    }
    return "what it holds is lost";
}

} // namespace

uint64_t STEPG_GeneratorContext::RecordNumber (const P21Schema_BaseEntity& theEntity) const
{
    // 0 stands for no number, so without a table HandledSubject returns an empty subject for every
    // entity.
    return myNumbers ? myNumbers->Find (theEntity) : 0;
}

Base_GeneratorContext::Subject STEPG_GeneratorContext::HandledSubject (const Base_HandledObject& theSource) const
{
    const P21Schema_BaseEntity* anEntity = dynamic_cast<const P21Schema_BaseEntity*> (&theSource);
    // A source that is no STEP entity gets 0 as well, so the single test below covers both cases
    // and anEntity can be dereferenced after it.
    const uint64_t              aNumber  = anEntity ? RecordNumber (*anEntity) : 0;
    if (aNumber == 0) {
        return Subject();
    }
    Subject           aSubject;
    const std::string aType = P21RM_TypeNames::Of (*anEntity, P21RM_Parser<STEPBase_Model>::GetDrivers());
    // Record 42 of type ADVANCED_FACE gives "Entity #42 (ADVANCED_FACE)"; when the type name is
    // empty the brackets go too, leaving "Entity #42".
    aSubject.Name      = "Entity #" + std::to_string (aNumber) + (aType.empty() ? std::string() : " (" + aType + ")");
    aSubject.Loss      = STEPG_GeneratorContext_Loss (*anEntity);
    // The same text that Name begins with; the two have to be changed together.
    aSubject.OwnPrefix = "Entity #";
    return aSubject;
}

} // namespace internal
} // namespace velto
