#ifndef _ModelData_PolyRepresentationImpl_HeaderFile
#define _ModelData_PolyRepresentationImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationImpl.hxx>

#include <TopoDS_Face.hxx>

#include <boost/shared_ptr.hpp>

#include <oneapi/tbb/mutex.h>

#include <atomic>
#include <list>
#include <memory>
#include <unordered_map>

namespace velto {

class Base_ProgressStatus;
class ModelAlgo_BRepMesherParameters;

namespace internal {

//! The implementation of a polygonal representation. The providers run
//! once, on the first read, under the representation's lock (see
//! ModelData_BRepRepresentationImpl for the failure rule).
class VELTO_EXPORT ModelData_PolyRepresentationImpl : public ModelData_RepresentationImpl
{
public:
    //! Base of providers that report progress.
    class VELTO_EXPORT Provider : public ModelData_PolyRepresentation::Provider
    {
    public:
        void Feed (ModelData_PolyRepresentation& theRep) const override;
        virtual void Feed (ModelData_PolyRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const = 0;
    };

    typedef std::shared_ptr<ModelData_PolyRepresentation::Provider>  ProviderPtr;
    typedef std::list<ProviderPtr, Base_Allocator<ProviderPtr> >      ProviderList;

    //! Faces as keys: one entity at one location, whatever the orientation.
    struct FaceHash
    {
        size_t operator() (const TopoDS_Face& theFace) const;
    };
    struct FaceEqual
    {
        bool operator() (const TopoDS_Face& theLeft, const TopoDS_Face& theRight) const
        {
            return theLeft.IsSame (theRight);
        }
    };

    typedef std::unordered_map<TopoDS_Face, ModelData_IndexedTriangleSet, FaceHash, FaceEqual,
                               Base_Allocator<std::pair<const TopoDS_Face, ModelData_IndexedTriangleSet> > >
        PolyShapeMap;

public:
    ModelData_PolyRepresentationImpl();
    ~ModelData_PolyRepresentationImpl() override;

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    void Accept (ModelData_Part::RepresentationVisitor& theVisitor) override;
    void FlushProviders (velto::Base_ProgressStatus& theStatus) override;
    bool HasProviders() const override;
    void Load() override { Get (true); }

    //! The shapes; with theFeed the pending providers run first (the native
    //! writers pass false to write what is there without loading).
    const ModelData_PolyShapeList& Get (bool theFeed);

    //! The triangle set of a face, after running the pending providers.
    ModelData_IndexedTriangleSet Triangulation (const TopoDS_Face& theFace);

    //! True when a shape was added (runs no provider).
    bool HasNodes() const;

    void Add (const ModelData_PolyShape& theShape);
    void AddProvider (const ProviderPtr& theProvider);
    void DeleteProviders();

    //! The pending providers in attachment order (the native writers store
    //! B-rep triangulation providers instead of their meshes).
    const ProviderList& Providers() const { return myProviders; }

    //! Whether the mesh was made, or is to be made, by meshing a B-rep. Takes
    //! the lock: a feed running on another thread changes both the providers
    //! and the parameters, and this waits for it.
    bool IsMeshOfBRep() const;
    void Clear();

    //! Adds the entries whose face is not yet a key (takes no lock: called
    //! by a provider while the feeding thread holds the lock). Any map from
    //! faces to triangle sets will do (the mesher keeps its own kind).
    template <typename TMap>
    void FillPolyShapeMap (const TMap& theMap)
    {
        for (const auto& anEntry : theMap) {
            myFaceTable.emplace (anEntry.first, anEntry.second);
        }
    }

    const PolyShapeMap& FaceTable() const { return myFaceTable; }

    //! How the mesh was made, when it was made by meshing a B-rep.
    const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& MesherParameters() const { return myParameters; }
    void SetMesherParameters (const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters)
    {
        myParameters = theParameters;
    }

private:
    void RunProviders (velto::Base_ProgressStatus* theStatus);
    void TruncateShapes (size_t theCount);

private:
    boost::shared_ptr<ModelAlgo_BRepMesherParameters> myParameters;
    mutable tbb::mutex                                myLock;
    ModelData_PolyShapeList                           myShapes;
    PolyShapeMap                                      myFaceTable;
    ProviderList                                      myProviders;
    std::atomic<size_t>                               myNbProviders;
};

} // namespace internal
} // namespace velto

#endif
