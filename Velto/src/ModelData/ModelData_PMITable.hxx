#ifndef _ModelData_PMITable_HeaderFile
#define _ModelData_PMITable_HeaderFile

#include <Base_Handle.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMISavedView.hxx>

#include <cstdint>
#include <memory>

namespace velto {

namespace internal {
class ModelData_PMITableImpl;
}

//! The PMI of one scene-graph element: its PMI items, saved views and
//! annotation planes. Readers fill it at once or register providers, which
//! the first iteration feeds, exactly once, even when several threads
//! iterate at the same time. Counting and IsEmpty() never feed them.
class VELTO_EXPORT ModelData_PMITable : public ModelData_BaseObject
{
public:
    //! Fills a table lazily. Feed() runs with the table's lock held: it must
    //! neither iterate the same table nor register providers in it.
    class VELTO_EXPORT Provider
    {
    public:
        virtual ~Provider();
        virtual void Feed (ModelData_PMITable& theTable) = 0;
    };

    //! Iterators feed the pending providers, then take the positions of the
    //! items of their kind: the table must not gain or lose items of that
    //! kind while one is in use.
    class VELTO_EXPORT PMIDataIterator
    {
    public:
        explicit PMIDataIterator (const ModelData_PMITable& theTable);
        bool                     HasNext() const;
        ModelData_PMIData&       Next();
        const ModelData_PMIData& Next() const;

    private:
        internal::Base_Handle myImpl;
    };

    class VELTO_EXPORT SavedViewIterator
    {
    public:
        explicit SavedViewIterator (const ModelData_PMITable& theTable);
        bool                          HasNext() const;
        ModelData_PMISavedView&       Next();
        const ModelData_PMISavedView& Next() const;

    private:
        internal::Base_Handle myImpl;
    };

    class VELTO_EXPORT PlaneIterator
    {
    public:
        explicit PlaneIterator (const ModelData_PMITable& theTable);
        bool                      HasNext() const;
        ModelData_PMIPlane&       Next();
        const ModelData_PMIPlane& Next() const;

    private:
        internal::Base_Handle myImpl;
    };

    //! A null handle.
    ModelData_PMITable() {}

    //! A new empty table.
    explicit ModelData_PMITable (ModelData_BaseObject::initialized);

    //! A new empty table with that name.
    explicit ModelData_PMITable (const Base_UTF16String& theName);

    explicit ModelData_PMITable (internal::ModelData_PMITableImpl* theImpl);

    static int GetTypeId();

    //! True for a null table; otherwise true only when items, views, planes
    //! and pending providers are all absent.
    bool IsEmpty() const;

    //! What the table holds now (0 for a null table); providers are not fed.
    uint64_t NumberOfPMIData() const;
    uint64_t NumberOfSavedViews() const;
    uint64_t NumberOfPlanes() const;

    //! Empties the table; pending providers are dropped unfed.
    void Clear();

    //! The adders ignore null arguments and create the table on a null handle.
    void Add (const ModelData_PMIData& theData);

    //! A view whose name equals that of a present view is not added.
    void AddView (const ModelData_PMISavedView& theView);

    void AddPlane (const ModelData_PMIPlane& thePlane);
    void AddProvider (const std::shared_ptr<Provider>& theProvider);

    //! Appends the other table's items, views (without the name check),
    //! planes and pending providers (shared), without feeding it. Merging a
    //! table into itself changes nothing.
    void Add (const ModelData_PMITable& theOther);
};

} // namespace velto

#endif
