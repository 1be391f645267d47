#ifndef _VRMLRM_DEFContainer_HeaderFile
#define _VRMLRM_DEFContainer_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <VeltoHash.hxx>

#include <Standard_Transient.hxx>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! The DEF names of one parse and the USE references waiting for them.
//!
//! A reference is never resolved when it is read: it waits under its name.
//! When the name is defined again, the waiting references receive the
//! definition in force before the new one; at the end of the file every
//! reference still waiting receives the last definition of its name. So a
//! USE gets the latest definition before it, and a forward reference the
//! first definition after it.
class VELTO_EXPORT VRMLRM_DEFContainer
{
public:
    typedef Base_String::StringType                  StringType;
    typedef opencascade::handle<Standard_Transient>  ObjectType;

    //! A waiting reference: fills one slot of a node being built.
    class VELTO_EXPORT BaseApplier
    {
    public:
        virtual ~BaseApplier();
        virtual void Apply (const ObjectType& theObject) = 0;
    };

    //! Fills a slot of kind T; an object of another kind empties the slot.
    //! It keeps the slot's owner alive, so a node dropped from the tree
    //! before the references are resolved is never written after its end.
    template <typename T>
    class ConcreteApplier : public BaseApplier
    {
    public:
        typedef std::function<void (const opencascade::handle<T>&)> StoreType;

        ConcreteApplier (const ObjectType& theOwner, StoreType theStore) : myOwner (theOwner), myStore (std::move (theStore)) {}

        void Apply (const ObjectType& theObject) override { myStore (opencascade::handle<T>::DownCast (theObject)); }

    private:
        ObjectType myOwner;
        StoreType  myStore;
    };

    typedef std::shared_ptr<BaseApplier> ApplierPtr;
    typedef std::vector<ApplierPtr>      ApplierList;

    //! A field value of a PROTO instance inside the text the instance reads
    //! (myBegin to myEnd): a copy of the text around the instance, where it
    //! stands at myOrigin.
    struct OuterText
    {
        const char* myBegin;
        const char* myEnd;
        const char* myOrigin;
    };

    //! The names of one file.
    VRMLRM_DEFContainer() = default;
    //! The names of one PROTO instance, whose text holds theOuterText: VRML
    //! gives a PROTO body names of its own, while a DEF in a field value
    //! the instance gives names a node of the text around it.
    explicit VRMLRM_DEFContainer (std::vector<OuterText> theOuterText) : myOuterText (std::move (theOuterText)) {}

    //! Records a definition read at theAt of the text: references waiting
    //! for the name first receive the definition it replaces. One inside the
    //! outer text is kept for the container around (see CloseScope()).
    void Define (const StringType& theName, const ObjectType& theObject, const char* theAt);
    //! The definition in force, or null.
    ObjectType Find (const StringType& theName) const;

    //! Appends a waiting reference, read at theAt of the text, to the name's
    //! list. One inside the outer text names a node of the text around and
    //! waits there (see CloseScope()), though the body defines the name too.
    void AddPending (const StringType& theName, const ApplierPtr& theApplier, const char* theAt);
    //! Hands theObject to every reference waiting for the name, then forgets them.
    void TryPerform (const StringType& theName, const ObjectType& theObject);
    static void PerformUseVector (const ObjectType& theObject, const ApplierList& theAppliers);
    //! Ends the names of a PROTO instance, read in this container, inside
    //! theOuter: the body's names stay here, the definitions and references
    //! read in the outer text pass to theOuter, in their order there, as
    //! read where they stand there, and references to names never defined
    //! here wait there.
    void CloseScope (VRMLRM_DEFContainer& theOuter);
    //! At the end of the file: every waiting reference receives the last
    //! definition of its name; names never defined leave their slots empty.
    void PerformAllConnections();

private:
    //! A definition (myObject) or a reference (myApplier) of the outer text.
    struct Passing
    {
        StringType  myName;
        ObjectType  myObject;
        ApplierPtr  myApplier;
        const char* myAt; // in the text around the instance
    };

    //! Where theAt stands in the text around the instance, when it lies in
    //! the outer text; null otherwise.
    const char* OuterPlace (const char* theAt) const;

private:
    std::vector<OuterText> myOuterText;
    std::vector<Passing>   myPassing;
    std::unordered_map<StringType, ObjectType, VeltoHash<StringType>, VeltoEqual<StringType>>  myDefinitions;
    std::unordered_map<StringType, ApplierList, VeltoHash<StringType>, VeltoEqual<StringType>> myPending;
};

} // namespace internal
} // namespace velto

#endif
