/*
 * Holds what the drivers of one reader generator share and words the messages about XT nodes. The
 * constructor prepares the processors and copies the parameters, but leaves myModel empty for the
 * creator to set. During conversion, drivers get back to this object from their generator through
 * Of, while TransientSubject gives the name and the loss for a node in a message.
 */
#include <ParaGTopo_GeneratorContext.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaBase_Model.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaSchema_POINT.hxx>
#include <ParaSchema_REGION.hxx>
#include <ParaSchema_SHELL.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaSchema_Surface.hxx>
#include <ParaSchema_TRANSFORM.hxx>
#include <ParaSchema_VERTEX.hxx>

#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Standard_ProgramError.hxx>

namespace velto {
namespace internal {

namespace {

//! What is lost with a node that gave nothing, by its kind.
const char* ParaGTopo_GeneratorContext_Loss (const Standard_Transient& theEntity)
{
    // Curve and Surface stand for whole families of node types, while the topological types have a
    // text each.
    return Base_GeneratorContext::LossOf (theEntity, {
        { STANDARD_TYPE (VERTEX), "the vertex is lost" },
        { STANDARD_TYPE (EDGE), "the edge is lost" },
        { STANDARD_TYPE (HALFEDGE), "the edge is lost from its loop" },
        { STANDARD_TYPE (LOOP), "the loop is lost" },
        { STANDARD_TYPE (FACE), "the face is lost" },
        { STANDARD_TYPE (SHELL), "the shell is lost" },
        { STANDARD_TYPE (REGION), "the region is lost" },
        { STANDARD_TYPE (BODY), "the body is lost" },
        { STANDARD_TYPE (TRANSFORM), "what is placed by it is lost" },
        { STANDARD_TYPE (SP_CURVE), "the parameter curve is lost" },
        { STANDARD_TYPE (Curve), "the curve is lost" },
        { STANDARD_TYPE (Surface), "the surface is lost" },
        { STANDARD_TYPE (POINT), "the point is lost" },
    });
}

} // namespace

ParaGTopo_GeneratorContext::ParaGTopo_GeneratorContext (const Para_ReaderParameters& theParameters)
    : myBSplineCurveProcessor (new Algo_BSplineCurveProcessor()),
      myBSplineSurfaceProcessor (new Algo_BSplineSurfaceProcessor()),
      mySimplifySurfaceProcessor (new Algo_SimplifySurfaceProcessor (true)),
      myParameters (theParameters)
{
    // Geom_Conic is the abstract base of circles, ellipses, parabolas and hyperbolas, so one entry
    // stands for them all.
    myBSplineCurveProcessor->Types().Add (STANDARD_TYPE (Geom_Line));
    myBSplineCurveProcessor->Types().Add (STANDARD_TYPE (Geom_Conic));
    myBSplineSurfaceProcessor->Types().Add (STANDARD_TYPE (Geom_OffsetSurface));
}

ParaGTopo_GeneratorContext::~ParaGTopo_GeneratorContext() {}

Base_GeneratorContext::Subject ParaGTopo_GeneratorContext::TransientSubject (const Standard_Transient& theSource) const
{
    const ParaBase_Entity* anEntity = dynamic_cast<const ParaBase_Entity*> (&theSource);
    // An object that is no XT entity, or one without a positive tag, has no node number to show
    // and gets an empty subject.
    if (!anEntity || anEntity->Tag() <= 0) {
        return Subject();
    }
    Subject aSubject;
    aSubject.Name      = ParaBase_Entity::MessageName (anEntity->Tag(), theSource.DynamicType()->Name());
    aSubject.Loss      = ParaGTopo_GeneratorContext_Loss (theSource);
    // The same words that open the name set above, so the two have to be changed together.
    aSubject.OwnPrefix = "XT node ";
    return aSubject;
}

const ParaGTopo_GeneratorContext& ParaGTopo_GeneratorContext::Of (const Base_GeneratorV2& theGenerator)
{
    // A generator without a context gives null here as well and ends in the same exception. The
    // reference returned is to the generator's own context, so it must not outlive it.
    const ParaGTopo_GeneratorContext* aContext = dynamic_cast<const ParaGTopo_GeneratorContext*> (theGenerator.Context().get());
    if (!aContext) {
        throw Standard_ProgramError ("ParaGTopo_GeneratorContext: the generator is not an XT reader's");
    }
    return *aContext;
}

} // namespace internal
} // namespace velto
