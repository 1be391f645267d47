#ifndef _JTBRep_Model_HeaderFile
#define _JTBRep_Model_HeaderFile

#include <JTBRep_Entity.hxx>

#include <Base_FileModel.hxx>

#include <NCollection_DataMap.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

class JTBRep_CoEdge;
class JTBRep_Edge;
class JTBRep_Face;
class JTBRep_Loop;
class JTBRep_MCSCurves;
class JTBRep_PCSCurves;
class JTBRep_Region;
class JTBRep_Shell;
class JTBRep_Surfaces;
class JTBRep_Vertex;
class JTE_JTBRepElement;
class JTE_WireframeRepElement;

//! One entity per topological item of a JT B-rep or wireframe element,
//! with dense ids, the face owning each coedge and the conversion roots.
//! Converters read the numbers from the source element, which owns the
//! model.
class VELTO_EXPORT JTBRep_Model
  : public Base_FileModel<opencascade::handle<JTBRep_Entity>, opencascade::handle<Standard_Transient>>
{
public:
    enum Kind
    {
        Vertices,
        Edges,
        CoEdges,
        Loops,
        Faces,
        Shells,
        Regions,
        NbKinds
    };

    //! Ids: MCS curves 0, PCS curves 1, surfaces 2, then vertices, edges,
    //! coedges, loops, faces, shells and regions, each in index order.
    JTBRep_Model (const JTE_JTBRepElement* theElement, int theVersion);

    //! Ids: MCS curves 0, then the edges.
    JTBRep_Model (const JTE_WireframeRepElement* theElement, int theVersion);

    ~JTBRep_Model() override;

    //! Regions in index order, or the edges of a wireframe model.
    void ComputeRoots() override;

    bool                           IsWireframe() const { return myIsWireframe != 0; }
    int                            Version() const { return myVersion; }
    const JTE_JTBRepElement*       JTBRepElement() const { return myBRep; }
    const JTE_WireframeRepElement* WireframeElement() const { return myWireframe; }
    JTBRep_MCSCurves*              MCSCurves() const { return myMCSCurves; }
    JTBRep_PCSCurves*              PCSCurves() const { return myPCSCurves; }
    JTBRep_Surfaces*               Surfaces() const { return mySurfaces; }

    //! Items of a kind; the entity of an index, or null outside.
    size_t          NbEntities (Kind theKind) const { return myItems[theKind].size(); }
    JTBRep_Entity*  Entity (Kind theKind, int64_t theIndex) const;

    //! The face whose loops list the coedge; false when none does.
    bool FaceOfCoEdge (int theCoEdge, int& theFace) const;

    const NCollection_DataMap<int, int>& CoEdgeFaces() const { return myCoEdgeFaces; }

private:
    template <typename T>
    void MakeKind (Kind theKind, int32_t theCount);

    int NextId() const { return -1 + Entities().Length(); }

private:
    NCollection_DataMap<int, int>  myCoEdgeFaces;
    int                            myIsWireframe;
    const JTE_JTBRepElement*       myBRep;
    const JTE_WireframeRepElement* myWireframe;
    JTBRep_MCSCurves*              myMCSCurves;
    JTBRep_PCSCurves*              myPCSCurves;
    JTBRep_Surfaces*               mySurfaces;
    std::vector<JTBRep_Entity*>    myItems[NbKinds];
    int                            myVersion;
};

} // namespace internal
} // namespace velto

#endif
