/*
 * Builds display objects while walking an X3D tree, from the leaves up. myCurrent carries the
 * object finished last, and mySiblings is a stack with one list of finished children for each
 * grouping node still open. A shape's geometry becomes an object through the factory; leaving the
 * shape adds it to the innermost list, and leaving a group or transform merges that list into one
 * object and hands it to the level above. At the root no list is left, so the result simply stays
 * in myCurrent.
 */
#include <X3DAIS_NodeVisitor.hxx>

#include <Base_Logger.hxx>
#include <X3DAIS_GeometryFactory.hxx>
#include <X3DAIS_Helper.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Shape.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

namespace {

//! The visitor sees nodes by reference; the tree holds every node by handle,
//! so a handle made here shares that count.
template <typename T>
opencascade::handle<T> X3DAIS_NVHandle (const T& theNode)
{
    // The reference count sits inside the node, so this needs a node some handle already owns.
    // Otherwise the count would fall back to 0 with the temporary handle and delete the node.
    return opencascade::handle<T> (const_cast<T*> (&theNode));
}

} // namespace

X3DAIS_NodeVisitor::X3DAIS_NodeVisitor (const opencascade::handle<Prs3d_Drawer>& theDrawer,
                                        const X3DAIS_GeometryFactory&            theFactory)
: myDrawer (theDrawer), myFactory (theFactory)
{
}

X3DAIS_NodeVisitor::~X3DAIS_NodeVisitor() {}

opencascade::handle<AIS_InteractiveObject> X3DAIS_NodeVisitor::CombineCurrentSiblings() const
{
    // Stays null when no child produced an object, so an empty group adds nothing to its parent.
    opencascade::handle<AIS_InteractiveObject> aResult;
    if (!mySiblings.empty()) {
        for (const opencascade::handle<AIS_InteractiveObject>& anObject : mySiblings.back()) {
            X3DAIS_Helper::Append (anObject, aResult);
        }
    }
    return aResult;
}

void X3DAIS_NodeVisitor::BeginChild()
{
    // Without this, a shape that yields no object would pass on its previous sibling's object a
    // second time.
    myCurrent.Nullify();
}

void X3DAIS_NodeVisitor::EndChild()
{
    if (!myCurrent.IsNull() && !mySiblings.empty()) {
        mySiblings.back().push_back (myCurrent);
    }
}

void X3DAIS_NodeVisitor::BeginGrouping()
{
    BeginChild();
    mySiblings.emplace_back();
}

void X3DAIS_NodeVisitor::EndGrouping()
{
    // The group's own list must go before EndChild runs, so that the group's object lands in its
    // parent's list and not in its own.
    if (!mySiblings.empty()) {
        mySiblings.pop_back();
    }
    EndChild();
}

void X3DAIS_NodeVisitor::SetCurrent (const opencascade::handle<AIS_InteractiveObject>& theObject)
{
    myCurrent = theObject;
    if (!myCurrent.IsNull()) {
        // All geometry objects get the same drawer, so a change to it concerns every one of them.
        myCurrent->SetAttributes (myDrawer);
    }
}

opencascade::handle<X3DShape_Appearance> X3DAIS_NodeVisitor::CurrentAppearance() const
{
    // Null for a shape in which no appearance has been met. As geometry asks for it on entry, an
    // appearance takes effect when it is visited before the geometry.
    return myAppearance != nullptr ? X3DAIS_NVHandle (*myAppearance) : opencascade::handle<X3DShape_Appearance>();
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DGrouping_Group&)
{
    BeginGrouping();
    return true;
}

void X3DAIS_NodeVisitor::VisitLeave (const X3DGrouping_Group&)
{
    // Has to come before EndGrouping, which removes the list being merged.
    myCurrent = CombineCurrentSiblings();
    EndGrouping();
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DGrouping_Transform&)
{
    BeginGrouping();
    return true;
}

void X3DAIS_NodeVisitor::VisitLeave (const X3DGrouping_Transform& theNode)
{
    myCurrent = CombineCurrentSiblings();
    if (!myCurrent.IsNull()) {
        gp_Trsf aTrsf;
        // Set to false on failure so that a half-filled aTrsf is not applied.
        bool    isMade = true;
        try {
            X3DGrouping_Transform::Convert (theNode, aTrsf);
        } catch (const Standard_Failure& anError) {
            // A degenerate scale from a file: shown in place rather than lost.
            VELTO_LOG_WARNING ("X3D Transform" << (theNode.DEF().Data()[0] != '\0' ? " '" : "") << theNode.DEF().Data()
                                               << (theNode.DEF().Data()[0] != '\0' ? "'" : "")
                                               << ": the transformation cannot be made [" << anError.GetMessageString()
                                               << "]; its children are shown untransformed");
            isMade = false;
        }
        // An identity needs no wrapper; the merged children are passed on as they are.
        if (isMade && aTrsf.Form() != gp_Identity) {
            // Geometry is scaled by the unit coefficient, so the translation has to be as well;
            // rotation and scale carry no unit. With a coefficient of 1000, a shift of (1, 0, 0)
            // becomes (1000, 0, 0).
            aTrsf.SetTranslationPart (gp_Vec (aTrsf.TranslationPart() * X3DAIS_Helper::UnitCoef()));
            const opencascade::handle<AIS_MultipleConnectedInteractive> aGroup = new AIS_MultipleConnectedInteractive();
            // The transformation is put on the connection and not on the children's object. Nested
            // transforms thus combine by wrapping, each level adding its own.
            aGroup->Connect (myCurrent, new TopLoc_Datum3D (aTrsf), myCurrent->TransformPersistence());
            X3DAIS_Helper::SetHighlightStyles (*aGroup);
            myCurrent = aGroup;
        }
    }
    EndGrouping();
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DShape_Shape&)
{
    BeginChild();
    return true;
}

void X3DAIS_NodeVisitor::VisitLeave (const X3DShape_Shape&)
{
    // An appearance belongs to one shape; left in place, it would colour the next shape that has
    // none.
    myAppearance = nullptr;
    EndChild();
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DShape_Appearance& theNode)
{
    // A plain pointer is enough, as the tree keeps the node alive during the walk and the pointer
    // is dropped when the shape is left.
    myAppearance = &theNode;
    return true;
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode)
{
    SetCurrent (myFactory.Create (X3DAIS_NVHandle (theNode), CurrentAppearance()));
    return true;
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DRendering_LineSet& theNode)
{
    SetCurrent (myFactory.Create (X3DAIS_NVHandle (theNode), CurrentAppearance()));
    return true;
}

bool X3DAIS_NodeVisitor::VisitEnter (const X3DRendering_PointSet& theNode)
{
    SetCurrent (myFactory.Create (X3DAIS_NVHandle (theNode), CurrentAppearance()));
    return true;
}

} // namespace internal
} // namespace velto
