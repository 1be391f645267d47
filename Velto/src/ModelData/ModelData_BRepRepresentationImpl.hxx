#ifndef _ModelData_BRepRepresentationImpl_HeaderFile
#define _ModelData_BRepRepresentationImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_LayersDatum.hxx>
#include <ModelData_PMIDataDatum.hxx>
#include <ModelData_RepresentationImpl.hxx>
#include <ModelData_Shape.hxx>

#include <TopoDS_Shape.hxx>

#include <oneapi/tbb/mutex.h>

#include <atomic>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {

class Base_ProgressStatus;
class ModelData_Appearance;
class ModelData_Layer;
class ModelData_PMIData;
class ModelData_PropertyTable;

namespace internal {

class Base_ConversionErrors;
class ModelData_LayerImpl;

//! The implementation of a B-rep representation: root bodies, the pending
//! providers and the table of attributed subshapes.
//!
//! The providers run once, on the first read, under the representation's
//! lock; threads that read at the same moment wait (blocking) and then see
//! the filled bodies. A provider that throws leaves no trace: what it had
//! added is taken back, the providers that completed before it stay done,
//! and the next read runs the failed one and those after it.
class VELTO_EXPORT ModelData_BRepRepresentationImpl : public ModelData_RepresentationImpl
{
public:
    //! Base of providers that report progress.
    class VELTO_EXPORT Provider : public ModelData_BRepRepresentation::Provider
    {
    public:
        void Feed (ModelData_BRepRepresentation& theRep) const override;
        virtual void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const = 0;
    };

    typedef std::shared_ptr<ModelData_BRepRepresentation::Provider>                 ProviderPtr;
    typedef std::list<ProviderPtr, Base_Allocator<ProviderPtr> >                     ProviderList;

    //! The attributes of one subshape: a model object whose attribute list
    //! holds the name, appearance, property table, PMI data and layers.
    class VELTO_EXPORT Subshape
    {
    public:
        Subshape();

        const ModelData_BaseObject& Object() const { return myObject; }

        ModelData_Appearance    Appearance() const;
        ModelData_PropertyTable PropertyTable() const;

        //! The record's layers, or null when it has none.
        const ModelData_LayersDatum::LayerList* Layers() const;

        //! The record's PMI data, or null when it has none.
        const ModelData_PMIDataImplList* PMIData() const;

        void RemoveAppearance();
        bool RemoveFromLayer (ModelData_LayerImpl* theLayer);

        void Set (const Base_UTF16String& theName);
        void Set (const ModelData_Appearance& theAppearance);
        void Set (const ModelData_PropertyTable& theTable);
        void Set (const ModelData_Layer& theLayer);
        void Set (const ModelData_PMIData& theData);

    private:
        ModelData_BaseObject myObject;
    };

    //! Two keys are one subshape when they share the topological entity,
    //! whatever their location and orientation.
    struct SubshapeKeyHash
    {
        size_t operator() (const ModelData_Shape& theShape) const;
    };
    struct SubshapeKeyEqual
    {
        bool operator() (const ModelData_Shape& theLeft, const ModelData_Shape& theRight) const;
    };

    typedef std::unordered_map<ModelData_Shape, Subshape, SubshapeKeyHash, SubshapeKeyEqual,
                               Base_Allocator<std::pair<const ModelData_Shape, Subshape> > > SubshapeMap;
    typedef std::vector<const ModelData_Shape*, Base_Allocator<const ModelData_Shape*> > SubshapeList;

    //! The iterator object behind ModelData_BRepRepresentation::SubshapeIterator.
    class SubshapeIteratorImpl;

public:
    ModelData_BRepRepresentationImpl();
    ~ModelData_BRepRepresentationImpl() override;

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    void Accept (ModelData_Part::RepresentationVisitor& theVisitor) override;
    void FlushProviders (velto::Base_ProgressStatus& theStatus) override;
    bool HasProviders() const override;
    void Load() override { Get(); }

    //! Runs the pending providers (under the lock), then gives the bodies.
    const ModelData_BodyList& Get();

    //! True when a body was added since creation or the last Clear (runs no
    //! provider).
    bool HasShape() const;

    //! A provider that gave no body on purpose (an element whose openings
    //! took all of it, and said so) marks the representation: its missing
    //! body is no failed conversion for those that count lost bodies.
    void MarkLeftEmpty() { myIsLeftEmpty = true; }
    bool IsLeftEmpty() const { return myIsLeftEmpty; }

    //! True once a provider of the representation has completed: its bodies,
    //! or their lack, are a conversion's.
    bool IsConverted() const { return myIsConverted.load (std::memory_order_acquire); }

    //! Where the conversion records the ERRORs it logs (a provider gives it
    //! to the generators it converts with): what a part lost stays with its
    //! representation, whoever asked first, on whatever thread. Made as the
    //! providers start; null before.
    const std::shared_ptr<Base_ConversionErrors>& Errors() const { return myErrors; }

    //! The ERROR lines the conversion recorded, in their order; to be read
    //! once IsConverted.
    std::vector<std::string> ErrorLines() const;

    ModelData_Shape Add (const ModelData_Shape& theShape);
    void AddProvider (const ProviderPtr& theProvider);
    void DeleteProviders();
    void Clear();

    // Subshape table (no lock: built by one thread).
    bool FindSubshape (const ModelData_Shape& theShape, SubshapeMap::const_iterator& thePos) const;
    Subshape& FindOrAddSubshape (const ModelData_Shape& theShape);
    const Subshape* FindRecord (const ModelData_Shape& theShape) const;
    const SubshapeList& GetSubshapes();
    SubshapeMap& GetSubshapeMap();
    size_t NumberOfSubshapes() const;

    //! Sets an attribute of a subshape; a body list stands for its bodies.
    //! False for a null shape, and for a null value except the name.
    template <typename T>
    bool Set (const ModelData_Shape& theShape, const T& theValue);

    void RemoveAppearance (const ModelData_Shape& theShape);
    bool RemoveFromLayer (const ModelData_Shape& theShape, ModelData_LayerImpl* theLayer);

private:
    //! Runs the pending providers; the caller holds the lock.
    void RunProviders (velto::Base_ProgressStatus* theStatus);

    //! Gives the bodies list its first theCount bodies back.
    void TruncateBodies (size_t theCount);

    struct SubshapeTable
    {
        SubshapeMap  myMap;
        SubshapeList myOrder;
    };

    SubshapeTable& Table();

private:
    ModelData_BodyList           myBodies;
    tbb::mutex                   myLock;
    ProviderList                 myProviders;
    std::atomic<size_t>          myNbProviders;
    std::unique_ptr<SubshapeTable> mySubshapes;
    bool                         myIsLeftEmpty = false;
    std::atomic<bool>            myIsConverted { false }; //!< read by the desktop's export while the view converts
    std::shared_ptr<Base_ConversionErrors> myErrors;
};

} // namespace internal
} // namespace velto

#endif
