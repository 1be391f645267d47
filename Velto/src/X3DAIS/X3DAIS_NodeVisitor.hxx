#ifndef _X3DAIS_NodeVisitor_HeaderFile
#define _X3DAIS_NodeVisitor_HeaderFile

#include <X3DBase_VoidNodeVisitor.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Prs3d_Drawer.hxx>

#include <vector>

namespace velto {
namespace internal {

class X3DAIS_GeometryFactory;

//! Walks an X3D tree and makes one kernel object per supported geometry
//! node, combined into group objects wherever a Group or Transform holds
//! several. Switch and LOD are walked through: their children join the
//! nearest enclosing Group or Transform.
class VELTO_EXPORT X3DAIS_NodeVisitor : public X3DBase_VoidNodeVisitor
{
public:
    X3DAIS_NodeVisitor (const opencascade::handle<Prs3d_Drawer>& theDrawer, const X3DAIS_GeometryFactory& theFactory);
    ~X3DAIS_NodeVisitor() override;

    X3DAIS_NodeVisitor (const X3DAIS_NodeVisitor&)            = delete;
    X3DAIS_NodeVisitor& operator= (const X3DAIS_NodeVisitor&) = delete;

    //! The object made for the node just left, or null.
    const opencascade::handle<AIS_InteractiveObject>& CurrentObject() const { return myCurrent; }

    //! The objects of the innermost Group or Transform combined into one.
    opencascade::handle<AIS_InteractiveObject> CombineCurrentSiblings() const;

    using X3DBase_VoidNodeVisitor::VisitEnter;
    using X3DBase_VoidNodeVisitor::VisitLeave;

    bool VisitEnter (const X3DGrouping_Group& theNode) override;
    void VisitLeave (const X3DGrouping_Group& theNode) override;
    bool VisitEnter (const X3DGrouping_Transform& theNode) override;
    void VisitLeave (const X3DGrouping_Transform& theNode) override;
    bool VisitEnter (const X3DShape_Shape& theNode) override;
    void VisitLeave (const X3DShape_Shape& theNode) override;
    bool VisitEnter (const X3DShape_Appearance& theNode) override;
    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) override;
    bool VisitEnter (const X3DRendering_LineSet& theNode) override;
    bool VisitEnter (const X3DRendering_PointSet& theNode) override;

private:
    void BeginChild();
    void EndChild();
    void BeginGrouping();
    void EndGrouping();
    void SetCurrent (const opencascade::handle<AIS_InteractiveObject>& theObject);
    opencascade::handle<X3DShape_Appearance> CurrentAppearance() const;

private:
    std::vector<std::vector<opencascade::handle<AIS_InteractiveObject>>> mySiblings;
    opencascade::handle<AIS_InteractiveObject>                           myCurrent;
    opencascade::handle<Prs3d_Drawer>                                    myDrawer;
    const X3DShape_Appearance*                                           myAppearance = nullptr;
    const X3DAIS_GeometryFactory&                                        myFactory;
};

} // namespace internal
} // namespace velto

#endif
