#ifndef _VRMLV1RM_VisitorConvertor_HeaderFile
#define _VRMLV1RM_VisitorConvertor_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLV1RM_AccumulatorData.hxx>
#include <VRMLV1RM_EntityVisitor.hxx>
#include <VRMLV1Schema_Group.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>

#include <vector>

#include <deque>
#include <string>
#include <utility>

namespace velto {
namespace internal {

//! Turns a VRML 1.0 tree into an X3D tree in one walk.
//!
//! Property nodes change the state of the level they stand at;
//! transformation nodes build the level's chain of Transforms; each shape
//! node becomes an X3D Shape drawn with the state then in force, under the
//! innermost Transform of its level. A Separator (and a WWWAnchor) becomes an
//! X3D Group and ends the state changes made inside it; a TransformSeparator
//! ends only its transformations. A Group or Switch keeps nothing to itself:
//! it becomes an X3D Group where no transformation inside it reaches the
//! nodes after it, and otherwise its nodes stand at the enclosing level, as
//! an LOD's chosen level always does.
//!
//! A tree that shares nodes by USE is walked once per use: the walk stops
//! (with one WARNING) deeper than THE_MAX_DEPTH groups or after
//! THE_VISITS_PER_NODE visits per distinct node of the tree (at least
//! THE_MIN_VISITS), so that chains of USE cannot multiply without end.
class VELTO_EXPORT VRMLV1RM_VisitorConvertor : public VRMLV1RM_EntityVisitor
{
public:
    typedef opencascade::handle<X3DGrouping_Transform> RootType;

    static constexpr int    THE_MAX_DEPTH       = 1024;
    static constexpr size_t THE_VISITS_PER_NODE = 64;
    static constexpr size_t THE_MIN_VISITS      = 65536;

    //! The root Transform of the X3D tree; null for a null root.
    RootType Convert (const boost::intrusive_ptr<VRMLV1Schema_Group>& theRoot);

    void operator() (const VRMLV1Schema_AsciiText& theNode) override;
    void operator() (const VRMLV1Schema_BaseEntity& theNode) override;
    void operator() (const VRMLV1Schema_Cone& theNode) override;
    void operator() (const VRMLV1Schema_Coordinate3& theNode) override;
    void operator() (const VRMLV1Schema_Cube& theNode) override;
    void operator() (const VRMLV1Schema_Cylinder& theNode) override;
    void operator() (const VRMLV1Schema_FontStyle& theNode) override;
    void operator() (const VRMLV1Schema_IndexedFaceSet& theNode) override;
    void operator() (const VRMLV1Schema_IndexedLineSet& theNode) override;
    void operator() (const VRMLV1Schema_Material& theNode) override;
    void operator() (const VRMLV1Schema_MaterialBinding& theNode) override;
    void operator() (const VRMLV1Schema_MatrixTransform& theNode) override;
    void operator() (const VRMLV1Schema_Normal& theNode) override;
    void operator() (const VRMLV1Schema_NormalBinding& theNode) override;
    void operator() (const VRMLV1Schema_PointSet& theNode) override;
    void operator() (const VRMLV1Schema_Rotation& theNode) override;
    void operator() (const VRMLV1Schema_Scale& theNode) override;
    void operator() (const VRMLV1Schema_ShapeHints& theNode) override;
    void operator() (const VRMLV1Schema_Sphere& theNode) override;
    void operator() (const VRMLV1Schema_Texture2& theNode) override;
    void operator() (const VRMLV1Schema_Texture2Transform& theNode) override;
    void operator() (const VRMLV1Schema_TextureCoordinate2& theNode) override;
    void operator() (const VRMLV1Schema_Transform& theNode) override;
    void operator() (const VRMLV1Schema_Translation& theNode) override;

    bool VisitEnter (const VRMLV1Schema_LOD& theNode) override;
    void VisitLeave (const VRMLV1Schema_LOD& theNode) override;
    bool VisitEnter (const VRMLV1Schema_Switch& theNode) override;
    void VisitLeave (const VRMLV1Schema_Switch& theNode) override;
    bool VisitEnter (const VRMLV1Schema_Group& theNode) override;
    void VisitLeave (const VRMLV1Schema_Group& theNode) override;
    bool VisitEnter (const VRMLV1Schema_Separator& theNode) override;
    void VisitLeave (const VRMLV1Schema_Separator& theNode) override;
    bool VisitEnter (const VRMLV1Schema_WWWAnchor& theNode) override;
    void VisitLeave (const VRMLV1Schema_WWWAnchor& theNode) override;

private:
    typedef opencascade::handle<X3DGrouping_X3DGroupingNode> GroupType;
    typedef std::pair<GroupType, RootType>                   LevelType;

    //! Counts one visit; false once the walk has been stopped.
    bool Count();
    //! Enters a grouping node; false when the walk stops there.
    bool Enter();
    //! Leaves it; false for one whose Enter() refused it.
    bool Leave();
    //! How a grouping node's level holds the state made inside it.
    enum LevelKind
    {
        LevelKind_None,         //!< no level: its nodes act at the enclosing one
        LevelKind_Separate,     //!< the state ends with it
        LevelKind_Transform,    //!< the transformations end with it
        LevelKind_Share         //!< the state passes out (none of it transformations)
    };
    bool PerformGroupStack (const VRMLV1Schema_Group& theNode, LevelKind theKind);
    void PopGroupStack();
    //! The level of a node that keeps no state to itself.
    static LevelKind SharingLevel (const VRMLV1Schema_Group& theNode);
    template <typename Node>
    void AddShape (const Node& theNode);
    //! Counts a line or point set drawn next whose colours are bound to
    //! parts or vertices.
    void CountUncoloured();
    //! Counts a shape node of theType that indexes coordinates when no
    //! Coordinate3 is in the state.
    void CountWithoutPoints (const char* theType, bool theHasIndices);
    template <typename Node>
    void AddTransformNode (const Node& theNode);
    void PrepareTransformForCurrentStep();
    GroupType GetCurrentParent();
    void AddNodeToCurrentParent (const opencascade::handle<X3DCore_X3DChildNode>& theChild);

    std::deque<VRMLV1RM_AccumulatorData> myStates;
    std::deque<LevelType>                myGroups;
    std::vector<LevelKind>               myKinds;
    size_t                               myVisits    = 0;
    size_t                               myMaxVisits = THE_MIN_VISITS;
    int                                  myDepth     = 0;
    bool                                 myIsStopped = false;
    bool                                 myIsRefused = false;
    //! Lines and points drawn with colours bound to their parts or
    //! vertices, which they cannot hold, and the first such binding.
    size_t                               myNbUncoloured = 0;
    VRMLV1RM_Binding                     myFirstUncoloured = VRMLV1RM_Binding_OVERALL;
    //! Shape nodes that index coordinates where no Coordinate3 came before
    //! them (their geometry is lost), and the first one's type.
    size_t                               myNbWithoutPoints = 0;
    std::string                          myFirstWithoutPoints;
    //! Face sets with materialIndex values past their materials, the first
    //! such value and how many materials there were.
    size_t                               myNbPastMaterials = 0;
    int                                  myFirstPastMaterial = 0;
    size_t                               myFirstNbMaterials = 0;
};

} // namespace internal
} // namespace velto

#endif
