/*
 * Forwards each concrete entity to the DoVisit overload of its category, and each category to the
 * next more general one, ending at ACISBase_Entity. The casts select the overload at compile time,
 * while the DoVisit call itself is virtual, so an override in a derived visitor takes over from
 * that point on. The entity headers are included because a cast to a base needs the complete
 * class. No state is kept, so calls do not depend on each other.
 */
#include <ACISBase_CombinedEntityVisitor.hxx>

#include <ACISAttr_Col.hxx>
#include <ACISAttr_Color.hxx>
#include <ACISAttr_GenInteger.hxx>
#include <ACISAttr_GenName.hxx>
#include <ACISAttr_GenReal.hxx>
#include <ACISAttr_GenString.hxx>
#include <ACISAttr_NamedAttrib.hxx>
#include <ACISAttr_NamedString.hxx>
#include <ACISAttr_RGBColor.hxx>
#include <ACISAttr_TrueColor.hxx>
#include <ACISBase_Attrib.hxx>
#include <ACISBase_Entity.hxx>
#include <ACISGeom_Cone.hxx>
#include <ACISGeom_Curve.hxx>
#include <ACISGeom_Ellipse.hxx>
#include <ACISGeom_GeomEntity.hxx>
#include <ACISGeom_Helix.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_Plane.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISGeom_Sphere.hxx>
#include <ACISGeom_Spline.hxx>
#include <ACISGeom_Straight.hxx>
#include <ACISGeom_Surface.hxx>
#include <ACISGeom_Torus.hxx>
#include <ACISRender_RhMaterial.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISTopo_SubShell.hxx>
#include <ACISTopo_TopoEntity.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISTopo_Wire.hxx>

namespace velto {
namespace internal {

// The answer of DoVisit is passed back unchanged, so one override for ACISTopo_TopoEntity decides
// for all topology classes. Without an override the call runs on to ACISBase_Entity and gives
// true.
bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_Body& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

// Leaving has no category of its own: DoVisit is called on entry only. A visitor that must act
// after the children of a body overrides this operation itself, and the same holds for the other
// VisitLeave operations.
void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_Body&) {}

bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_CoEdge& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_CoEdge&) {}

bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_Edge& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_Edge&) {}

bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_Face& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_Face&) {}

bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_Loop& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_Loop&) {}

bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_Lump& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_Lump&) {}

bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_Shell& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_Shell&) {}

bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_SubShell& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_SubShell&) {}

// Vertices take the same path as bodies and faces, so an override that should treat them
// differently has to tell them apart by the type of the entity.
bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_Vertex& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_Vertex&) {}

bool ACISBase_CombinedEntityVisitor::VisitEnter (const ACISTopo_Wire& theEntity)
{
    return DoVisit (static_cast<const ACISTopo_TopoEntity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::VisitLeave (const ACISTopo_Wire&) {}

// Without overrides a cone passes through DoVisit for ACISGeom_Surface, then ACISGeom_GeomEntity,
// then ACISBase_Entity. The final result is dropped, since this operation returns nothing; a false
// from an override has no effect here.
void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Cone& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Surface&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Ellipse& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Curve&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Helix& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Curve&> (theEntity));
}

// Treated as a curve, in the same way as ellipses, helices and straight lines.
void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_IntCurve& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Curve&> (theEntity));
}

// Goes directly to the entity category, past both curves and geometry. The cast matters here:
// without it the closer overload for ACISGeom_PCurve would be chosen.
void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_PCurve& theEntity)
{
    DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Plane& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Surface&> (theEntity));
}

// Neither a curve nor a surface, so a point enters the chain at general geometry. Overrides for
// those two categories do not see it.
void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Point& theEntity)
{
    DoVisit (static_cast<const ACISGeom_GeomEntity&> (theEntity));
}

// A spline belongs to the surfaces here, not to the curves.
void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Spline& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Surface&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Sphere& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Surface&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Straight& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Curve&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISGeom_Torus& theEntity)
{
    DoVisit (static_cast<const ACISGeom_Surface&> (theEntity));
}

// Although named with the topology classes, a transform goes to the entity category, so an
// override for ACISTopo_TopoEntity is not called for it.
void ACISBase_CombinedEntityVisitor::operator() (const ACISTopo_Transform& theEntity)
{
    DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

// All attribute operations from here on share the ACISBase_Attrib category; one override there
// receives colors, names, numbers and strings alike.
void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_Col& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_Color& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_GenInteger& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_GenReal& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_GenName& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_GenString& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_NamedAttrib& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_NamedString& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_RGBColor& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

void ACISBase_CombinedEntityVisitor::operator() (const ACISAttr_TrueColor& theEntity)
{
    DoVisit (static_cast<const ACISBase_Attrib&> (theEntity));
}

// Handled as a plain entity and not as an attribute, so it reaches only the last category.
void ACISBase_CombinedEntityVisitor::operator() (const ACISRender_RhMaterial& theEntity)
{
    DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

// The default answer for whatever no override has handled. Overriding this one alone catches every
// class that is forwarded here.
bool ACISBase_CombinedEntityVisitor::DoVisit (const ACISBase_Entity&)
{
    return true;
}

bool ACISBase_CombinedEntityVisitor::DoVisit (const ACISBase_Attrib& theEntity)
{
    // The cast moves the call one step up. Without it the overload for ACISBase_Attrib would be
    // chosen again and the call would never end; the same is true of the other forwarding
    // overloads below.
    return DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

bool ACISBase_CombinedEntityVisitor::DoVisit (const ACISGeom_GeomEntity& theEntity)
{
    return DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

// Curves reach entities by way of geometry, so an override for ACISGeom_GeomEntity receives them
// too unless the curve category is overridden without forwarding.
bool ACISBase_CombinedEntityVisitor::DoVisit (const ACISGeom_Curve& theEntity)
{
    return DoVisit (static_cast<const ACISGeom_GeomEntity&> (theEntity));
}

bool ACISBase_CombinedEntityVisitor::DoVisit (const ACISGeom_PCurve& theEntity)
{
    return DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

bool ACISBase_CombinedEntityVisitor::DoVisit (const ACISGeom_Surface& theEntity)
{
    return DoVisit (static_cast<const ACISGeom_GeomEntity&> (theEntity));
}

// Topology has no step between itself and entities, so its default answer is the true returned
// there.
bool ACISBase_CombinedEntityVisitor::DoVisit (const ACISTopo_TopoEntity& theEntity)
{
    return DoVisit (static_cast<const ACISBase_Entity&> (theEntity));
}

} // namespace internal
} // namespace velto
