#ifndef _JTModelXDEG_SubshapeProvider_HeaderFile
#define _JTModelXDEG_SubshapeProvider_HeaderFile

#include <ParaModelXDEG_SubshapeContext.hxx>

#include <Base_Macro.hxx>
#include <ModelData_ShapeType.hxx>

#include <BRepTools_ReShape.hxx>
#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class JTBRep_Model;

//! How one body was converted: the generator that holds its entities'
//! results and the record of what healing replaced.
struct JTModelXDEG_BodyRecord
{
    boost::shared_ptr<Base_GeneratorV2>    Generator;
    opencascade::handle<BRepTools_ReShape> ReShape;
};

typedef std::vector<JTModelXDEG_BodyRecord> JTModelXDEG_BodyRecords;

//! The converted sub-shape of a face or an edge of a part's B-rep by its
//! index in the source's list of faces or edges, which is grouped body by
//! body. Filled at the first lookup; used by one thread.
class VELTO_EXPORT JTModelXDEG_SubshapeProvider
{
public:
    explicit JTModelXDEG_SubshapeProvider (const JTModelXDEG_BodyRecords* theRecords);

    //! The shape converted from the face (theType Face) or edge (any other
    //! type) with the global index, after healing; null when the entity was
    //! not converted. theSplit: healing made it several shapes, which the
    //! returned one holds. False when the index is past the list.
    bool Get (ModelData_ShapeType theType, uint64_t theIndex, TopoDS_Shape& theShape, bool& theSplit) const;

    //! The body a global index belongs to (0 past the last).
    uint64_t ComputeBodyIndex (ModelData_ShapeType theType, uint64_t theIndex) const;

    //! The identifiers the source gives its faces (theType Face) or edges,
    //! in the order of the global indices; false when it has none.
    bool EntityIds (ModelData_ShapeType theType, std::vector<int32_t>& theIds) const;

protected:
    ~JTModelXDEG_SubshapeProvider() {}

    //! Fills the lists and the per-body counts.
    virtual void Fill() = 0;

    void EnsureFilled() const;

    bool DoGet (const std::vector<opencascade::handle<Standard_Transient> >& theList,
                uint64_t                                                     theIndex,
                uint64_t                                                     theBody,
                TopoDS_Shape&                                                theShape,
                bool&                                                        theSplit) const;

protected:
    std::vector<opencascade::handle<Standard_Transient> > myFaces;
    std::vector<opencascade::handle<Standard_Transient> > myEdges;
    std::vector<std::pair<uint64_t, uint64_t> >           myCounts; //!< faces, edges per body
    std::vector<int32_t>                                  myFaceIds; //!< only sources with identifiers
    std::vector<int32_t>                                  myEdgeIds;
    const JTModelXDEG_BodyRecords*                        myRecords;
    mutable bool                                          myIsFilled;
};

//! The faces and edges of a JT B-rep or wireframe model, region by region
//! (a wireframe: one body per edge).
class VELTO_EXPORT JTBRepShapeProvider : public JTModelXDEG_SubshapeProvider
{
public:
    JTBRepShapeProvider (const std::shared_ptr<JTBRep_Model>& theModel, const JTModelXDEG_BodyRecords* theRecords);
    ~JTBRepShapeProvider() {}

protected:
    void Fill() override;

private:
    //! theLevel: 0 region, 1 shell, 2 face, 3 loop, 4 coedge.
    void Collect (int theLevel, int theIndex);

private:
    std::unordered_set<int>              myFaceIndices;
    std::unordered_set<int>              myEdgeIndices;
    const std::shared_ptr<JTBRep_Model>* myModel;
};

//! The faces and edges of converted XT bodies, body by body, each body's in
//! ascending order of their node identifiers.
class VELTO_EXPORT XTBRepShapesProvider : public JTModelXDEG_SubshapeProvider
{
public:
    typedef ParaModelXDEG_SubshapeContext::BodyList BodyList;

    XTBRepShapesProvider (const BodyList& theBodies, const JTModelXDEG_BodyRecords* theRecords);
    ~XTBRepShapesProvider() {}

protected:
    void Fill() override;

private:
    BodyList myBodies;
};

} // namespace internal
} // namespace velto

#endif
