#ifndef _ParaWGTopo_Helper_HeaderFile
#define _ParaWGTopo_Helper_HeaderFile

#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

class BODY;
class REGION;
class SHELL;

//! The linking steps that turn the nodes made by the topology and geometry
//! writers into a complete XT body and model.
class VELTO_EXPORT ParaWGTopo_Helper
{
public:
    //! Appends theRegionA, then theRegionB, to the body's region chain:
    //! theShellA lies in theRegionA, theShellB in theRegionB; the body's shell
    //! becomes theShellB when it has none.
    static void ConnectTopEntities (const opencascade::handle<BODY>&   theBody,
                                    const opencascade::handle<REGION>& theRegionA,
                                    const opencascade::handle<SHELL>&  theShellA,
                                    const opencascade::handle<SHELL>&  theShellB,
                                    const opencascade::handle<REGION>& theRegionB);

    static void ConnectTopEntities (const opencascade::handle<BODY>&   theBody,
                                    const opencascade::handle<REGION>& theRegion,
                                    const opencascade::handle<SHELL>&  theShell)
    {
        ConnectTopEntities (theBody, theRegion, theShell, theShell, theRegion);
    }

    //! Owners and the body's chains of curves, surfaces, points, vertices
    //! and (with theConnectEdges) edges; without theBuildChains only their
    //! heads.
    static void ConnectBody (const opencascade::handle<BODY>& theBody, bool theConnectEdges, bool theBuildChains);

    //! Drops the edge curves that tolerant edges do not need.
    static void RemoveEdgeCurves (const opencascade::handle<BODY>& theBody);

    //! Attribute chains of the assemblies and bodies below theRoot.
    static void ConnectAttrChains (const opencascade::handle<ParaBase_Entity>& theRoot);

    //! Node identifiers, then attribute chains, of the assemblies and bodies
    //! below theRoot.
    static void ConnectAttrChainsAndAssignIds (const opencascade::handle<ParaBase_Entity>& theRoot);

    //! Links that concurrent conversion makes first come, first served (the
    //! halfedge chains of vertices, the owners and rings of edges on a curve
    //! and of faces on a surface, the rings of GEOMETRIC_OWNER records) made
    //! again in the order of the body's faces, loops and edges, so that a
    //! body is written the same whatever the threads did. Links to nodes
    //! that did not join the body (a face that failed after it linked
    //! itself to its surface) go.
    static void OrderLinks (const opencascade::handle<BODY>& theBody);
};

} // namespace internal
} // namespace velto

#endif
