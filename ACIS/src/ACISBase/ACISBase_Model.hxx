#ifndef _ACISBase_Model_HeaderFile
#define _ACISBase_Model_HeaderFile

#include <ACISBase_Entity.hxx>
#include <ACISBase_FileHeader.hxx>
#include <ACISBase_SubTypeObject.hxx>
#include <Base_FileModel.hxx>
#include <Base_SpinLock.hxx>

#include <NCollection_DataMap.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

typedef Base_FileModel<opencascade::handle<ACISBase_Entity>, opencascade::handle<ACISBase_FileHeader>,
                       opencascade::handle<ACISBase_Entity> >
    ACISBase_FileModelBase;

//! One ACIS file in memory: the header, the entities by record number (the
//! first number is -1, the file's null pointer) and the registry of the
//! shared inline objects by number.
class VELTO_EXPORT ACISBase_Model : public ACISBase_FileModelBase
{
public:
    typedef NCollection_DataMap<int, opencascade::handle<ACISBase_SubTypeObject> > SubTypeByNumber;
    typedef NCollection_DataMap<opencascade::handle<ACISBase_SubTypeObject>, int> NumberBySubType;

    //! Walks every object: the entities in record order, then the
    //! registered inline objects; empty positions are skipped.
    class VELTO_EXPORT ObjectIterator
    {
    public:
        explicit ObjectIterator (const ACISBase_Model& theModel);
        bool More() const;
        void Next();
        opencascade::handle<ACISBase_ACISObject> Value() const;

    private:
        void Settle();

        const ACISBase_Model*             myModel;
        int                               myEntityPos;
        SubTypeByNumber::Iterator         mySubTypes;
        bool                              myInEntities;
    };

    explicit ACISBase_Model (const opencascade::handle<ACISBase_FileHeader>& theHeader =
                                 opencascade::handle<ACISBase_FileHeader>());
    ~ACISBase_Model() override;

    //! Registers an inline object under the next free number; -1 for null.
    //! Safe from several threads at once.
    int Add (const opencascade::handle<ACISBase_SubTypeObject>& theObject);

    //! Binds the object to the number in both maps; true when the number
    //! was new.
    bool Bind (int theNumber, const opencascade::handle<ACISBase_SubTypeObject>& theObject);
    using ACISBase_FileModelBase::Bind;

    //! The inline object registered under the number, or null.
    opencascade::handle<ACISBase_SubTypeObject> FindSubType (int theNumber) const;

    const SubTypeByNumber& SubTypes() const { return mySubTypeByNumber; }
    const NumberBySubType& SubTypeNumbers() const { return myNumberBySubType; }

    //! Calls ClearReferences on every entity.
    void ClearReferences();

    //! Every body, and the first records up to the header's count of
    //! top-level entities unless the file comes from PRO/ENGINEER.
    void ComputeRoots() override;

    //! Whether the references of the records read were resolved; a parse
    //! that was cancelled leaves them unresolved.
    //! A link of a record that did not resolve: its field and the
    //! reference as read (record number plus one).
    struct BrokenLink
    {
        const ACISBase_Entity* Owner;
        const char*            Field;
        int                    Reference;
    };

    //! Notes a link that did not resolve (while the references resolve,
    //! one record after the other).
    void NoteBrokenLink (const BrokenLink& theLink) const { myBrokenLinks.push_back (theLink); }

    //! Keeps theLink, of the record theOwnerNumber, for the conversion,
    //! which tells what its loss costs (FindBrokenLink). Called where the
    //! parser reports the links, before any conversion.
    void KeepBrokenLink (const BrokenLink& theLink, int theOwnerNumber);

    //! Whether the link theField of theOwner named a record and did not
    //! resolve: the owner's record number in theOwnerNumber, the record it
    //! named (one skipped as it was read, one the file does not hold, one
    //! of another type) in theRecord. An empty link without such a record
    //! named nothing: the file gave none. Safe from several threads at once.
    bool FindBrokenLink (const ACISBase_Entity* theOwner, const char* theField, int& theOwnerNumber, long long& theRecord) const;

    //! The links noted so far, in the order they were met; emptied.
    std::vector<BrokenLink> TakeBrokenLinks() const
    {
        std::vector<BrokenLink> aLinks;
        aLinks.swap (myBrokenLinks);
        return aLinks;
    }

    bool IsResolved() const { return myIsResolved; }
    void SetResolved (bool theValue) { myIsResolved = theValue; }

private:
    SubTypeByNumber mySubTypeByNumber;
    NumberBySubType myNumberBySubType;
    Base_SpinLock   myLock;
    mutable std::vector<BrokenLink> myBrokenLinks;
    struct KeptLink
    {
        const char* Field;
        int         OwnerNumber;
        long long   Record;
    };
    std::unordered_multimap<const ACISBase_Entity*, KeptLink> myKeptLinks;
    bool            myIsResolved;
};

} // namespace internal
} // namespace velto

#endif
