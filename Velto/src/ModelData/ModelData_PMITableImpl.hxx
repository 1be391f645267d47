#ifndef _ModelData_PMITableImpl_HeaderFile
#define _ModelData_PMITableImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMITable.hxx>

#include <tbb/spin_mutex.h>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

//! The work of ModelData_PMITable without the null checks. Readers of other
//! libraries call FlushProviders() directly.
class VELTO_EXPORT ModelData_PMITableImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::vector<ModelData_PMIData, Base_Allocator<ModelData_PMIData> >           DataVector;
    typedef std::vector<ModelData_PMISavedView, Base_Allocator<ModelData_PMISavedView> > ViewVector;
    typedef std::vector<ModelData_PMIPlane, Base_Allocator<ModelData_PMIPlane> >         PlaneVector;
    typedef std::shared_ptr<ModelData_PMITable::Provider>                                ProviderPtr;
    typedef std::vector<ProviderPtr, Base_Allocator<ProviderPtr> >                       ProviderVector;

    ModelData_PMITableImpl() {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    bool     IsEmpty() const;
    uint64_t NumberOfPMIData() const { return myData.size(); }
    uint64_t NumberOfSavedViews() const { return myViews.size(); }
    uint64_t NumberOfPlanes() const { return myPlanes.size(); }

    void Add (const ModelData_PMIData& theData) { myData.push_back (theData); }
    void AddView (const ModelData_PMISavedView& theView);
    void AddPlane (const ModelData_PMIPlane& thePlane) { myPlanes.push_back (thePlane); }
    void AddProvider (const ProviderPtr& theProvider) { myProviders.push_back (theProvider); }

    //! Appends the other table's content and pending providers.
    void Add (const ModelData_PMITableImpl& theOther);

    void Clear();
    void DeleteProviders();

    //! Feeds every pending provider once, in order, under the table's lock;
    //! a thread that comes while they run waits and then finds none left.
    //! When a provider throws, what it added is taken out again, the
    //! providers before it (already fed) are dropped, and the exception
    //! passes on: the next flush starts with the failed provider and adds
    //! nothing twice.
    void FlushProviders();

    //! Whether providers wait to be fed; true while a flush runs. Never
    //! waits for a running flush.
    bool HasProviders() const;

    DataVector&  Data() { return myData; }
    ViewVector&  Views() { return myViews; }
    PlaneVector& Planes() { return myPlanes; }

private:
    DataVector     myData;
    ViewVector     myViews;
    PlaneVector    myPlanes;
    ProviderVector myProviders;
    mutable tbb::spin_mutex myFlushLock;

    //! Items taken out after a failed provider. B-rep subshapes point at the
    //! items attached to them without holding them, so these stay alive as
    //! long as the table.
    DataVector myWithdrawn;
};

} // namespace internal
} // namespace velto

#endif
