#ifndef _P21Schema_AttributeVisitor_HeaderFile
#define _P21Schema_AttributeVisitor_HeaderFile

#include <P21Base_VisitorHelper.hxx>
#include <P21Schema_BaseSelect.hxx>
#include <P21Schema_CombinedEntity.hxx>
#include <P21Schema_ReferenceWalker.hxx>

#include <boost/optional.hpp>

#include <type_traits>
#include <vector>

namespace velto {
namespace internal {

class P21Base_EntityVisitor;

//! What the generated Accept and WalkReferences of every schema do with an
//! attribute, chosen by the type of its member: a reference, a select, and
//! lists and optional values of them. Numbers, strings and enumerations
//! reference nothing and are never passed here. V is the schema's visitor,
//! which every referenced entity of that schema accepts.
class VELTO_EXPORT P21Schema_AttributeVisitor
{
public:
    template <typename V, typename T>
    static void Visit (V& theVisitor, const boost::intrusive_ptr<T>& theValue)
    {
        if (theValue) {
            Descent aDescent;
            if (aDescent.IsAllowed()) {
                theValue->Accept (theVisitor, true);
            }
        }
    }

    template <typename V, typename S>
    static typename std::enable_if<std::is_base_of<P21Schema_BaseSelect, S>::value>::type
    Visit (V& theVisitor, const S& theValue)
    {
        if (!theValue.IsNull()) {
            Descent aDescent;
            if (aDescent.IsAllowed()) {
                P21Base_VisitorHelper::Apply (static_cast<P21Base_EntityVisitor&> (theVisitor), theValue);
            }
        }
    }

    template <typename V, typename T, typename A>
    static void Visit (V& theVisitor, const std::vector<T, A>& theValue)
    {
        for (const T& anElement : theValue) {
            Visit (theVisitor, anElement);
        }
    }

    template <typename V, typename T>
    static void Visit (V& theVisitor, const boost::optional<T>& theValue)
    {
        if (theValue) {
            Visit (theVisitor, *theValue);
        }
    }

    template <typename T>
    static void Walk (P21Schema_ReferenceWalker& theWalker, boost::intrusive_ptr<T>& theValue)
    {
        if (theValue && theWalker (*theValue)) {
            theValue.reset();
        }
    }

    static void Walk (P21Schema_ReferenceWalker& theWalker, P21Schema_BaseSelect& theValue)
    {
        if (theValue.myEntity && theWalker (*theValue.myEntity)) {
            theValue.myEntity.reset();
        }
    }

    template <typename T, typename A>
    static void Walk (P21Schema_ReferenceWalker& theWalker, std::vector<T, A>& theValue)
    {
        for (T& anElement : theValue) {
            Walk (theWalker, anElement);
        }
    }

    template <typename T>
    static void Walk (P21Schema_ReferenceWalker& theWalker, boost::optional<T>& theValue)
    {
        if (theValue) {
            Walk (theWalker, *theValue);
        }
    }

    static void WalkParts (P21Schema_ReferenceWalker& theWalker, P21Schema_CombinedEntity::PartList& theParts)
    {
        for (P21Schema_EntityPtr& aPart : theParts) {
            if (aPart && theWalker (*aPart)) {
                aPart.reset();
            }
        }
    }

    //! How deep a walk may go from entity to referenced entity. Valid files
    //! nest a few dozen levels; a malformed one may chain records a million
    //! deep or close a cycle, and a walk must not run out of stack on it.
    static unsigned MaxDepth() { return 1000; }

private:
    //! Counts one level of descent on this thread while it lives; past the
    //! limit the descent is skipped, with one warning per walk.
    class VELTO_EXPORT Descent
    {
    public:
        Descent();
        ~Descent();
        Descent (const Descent&) = delete;
        Descent& operator= (const Descent&) = delete;
        bool IsAllowed() const { return myIsAllowed; }

    private:
        bool myIsAllowed;
    };
};

} // namespace internal
} // namespace velto

#endif
