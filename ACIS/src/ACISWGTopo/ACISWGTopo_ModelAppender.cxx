/*
 * Numbers the entities of a converted body by appending them to the model as the visitor reaches
 * them. Most kinds go straight to DoVisit; splines, intersection curves and pcurves first add
 * their inline object to the model.
 */
#include <ACISWGTopo_ModelAppender.hxx>

#include <ACISBase_Model.hxx>
#include <ACISGeom_IntCur.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_IntCurveDef.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_ParCur.hxx>
#include <ACISGeom_SplSur.hxx>
#include <ACISGeom_Spline.hxx>
#include <ACISGeom_SplineDef.hxx>
#include <ACISTopo_Body.hxx>

namespace velto {
namespace internal {

void ACISWGTopo_ModelAppender::Append (ACISBase_Model& theModel, const opencascade::handle<ACISBase_Entity>& theEntity)
{
    // Position 0 of the table holds the null entity, number -1.
    theModel.Bind (theModel.Entities().Length() - 1, theEntity);
}

bool ACISWGTopo_ModelAppender::VisitEnter (const ACISTopo_Body&)
{
    // Makes no call to Append, which would bind the body a second time.
    return true;
}

void ACISWGTopo_ModelAppender::operator() (const ACISGeom_IntCurve& theEntity)
{
    // A definition of another kind casts to null, and the curve is then appended with no inline
    // object.
    const opencascade::handle<ACISGeom_IntCurveDef> aDef = opencascade::handle<ACISGeom_IntCurveDef>::DownCast (theEntity.definition);
    if (!aDef.IsNull() && !aDef->intCur.IsNull()) {
        myModel->Add (aDef->intCur);
    }
    // The cast selects the DoVisit overload below, which does the appending.
    DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

void ACISWGTopo_ModelAppender::operator() (const ACISGeom_PCurve& theEntity)
{
    const opencascade::handle<ACISGeom_PCurveDef>& aDef = theEntity.definition;
    if (!aDef.IsNull() && !aDef->parCur.IsNull()) {
        myModel->Add (aDef->parCur);
    }
    DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

void ACISWGTopo_ModelAppender::operator() (const ACISGeom_Spline& theEntity)
{
    const opencascade::handle<ACISGeom_SplineDef> aDef = opencascade::handle<ACISGeom_SplineDef>::DownCast (theEntity.definition);
    if (!aDef.IsNull() && !aDef->splSur.IsNull()) {
        myModel->Add (aDef->splSur);
    }
    DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

bool ACISWGTopo_ModelAppender::DoVisit (const ACISBase_Entity& theEntity)
{
    // The reference count lives in the entity, so this handle shares it with existing ones. The
    // entity must be on the heap.
    Append (*myModel, opencascade::handle<ACISBase_Entity> (const_cast<ACISBase_Entity*> (&theEntity)));
    return true;
}

} // namespace internal
} // namespace velto
