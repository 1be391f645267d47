#ifndef _IGESSchema_BaseEntity_HeaderFile
#define _IGESSchema_BaseEntity_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>
#include <Base_String.hxx>
#include <IGESBase_StatusNumber.hxx>

#include <boost/intrusive_ptr.hpp>
#include <boost/variant.hpp>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

class IGESBase_EntityVisitor;
class IGESSchema_BaseEntity;
class IGESSchema_ColorDefinition;
class IGESSchema_GenericData;
class IGESSchema_TransformationMatrix;

//! A counted reference to an entity, or none.
typedef boost::intrusive_ptr<IGESSchema_BaseEntity> IGESSchema_EntityPtr;

//! The lists held by entities.
template <typename T>
using IGESSchema_Vector = std::vector<T, Base_Allocator<T> >;

//! Base of every IGES entity: the Directory Entry fields the kit keeps, the
//! properties the Parameter Data points to, and the visit of the entity and
//! of the entities it refers to.
//!
//! Entities share each other through counted references only. Releasing
//! the last reference to a long chain of entities does not recurse: the
//! entities whose count drops to zero during a release are destroyed one
//! after another by the outermost release.
class VELTO_EXPORT IGESSchema_BaseEntity : public Base_HandledObject
{
public:
    typedef Base_String::StringType StringType;

    //! A colour number (0 for none) or a colour definition entity.
    typedef boost::variant<unsigned long, boost::intrusive_ptr<IGESSchema_ColorDefinition> > ColorType;

    //! Called with the entity every reference points to; returning true
    //! drops that reference.
    class ReferenceFunctor
    {
    public:
        virtual bool operator() (const IGESSchema_BaseEntity& theTarget) = 0;

    protected:
        ~ReferenceFunctor() {}
    };

    //! What a visit descends into: an entity, or the base part of one.
    struct Child
    {
        IGESSchema_BaseEntity* Entity;
        bool                   IsBasePart;
    };
    typedef std::vector<Child> ChildList;

public:
    IGESSchema_BaseEntity();
    ~IGESSchema_BaseEntity() override;

    //! Destroys the entity; see the class comment.
    void Delete() override;

    //! The visit of the base part: VisitEnter for the base, then the colour
    //! definition and the transformation matrix, then VisitLeave. Entity
    //! classes override it with the visit of the whole entity, which runs
    //! the base part when theDeep is true. A visit never enters an entity
    //! it is already inside, so reference cycles end, and it keeps its path
    //! on the heap, so long chains do not exhaust the stack.
    virtual void Accept (IGESBase_EntityVisitor& theVisitor, bool theDeep);

    //! The IGES entity type number.
    virtual int EntityTypeNumber() const = 0;

    //! Calls theFunctor for every reference of the entity, the base part's
    //! included, and drops those for which it returns true.
    virtual void ForEachReference (ReferenceFunctor& theFunctor);

    //! The colour definition, or null.
    IGESSchema_ColorDefinition* ColorDefinition() const;

    //! The colour number; 0 when there is none or a definition.
    unsigned long ColorNumber() const;

public:
    int16_t                                                        formNumber;
    int32_t                                                        level;
    boost::intrusive_ptr<IGESSchema_TransformationMatrix>          transformation;
    ColorType                                                      color;
    StringType                                                     label;
    IGESSchema_Vector<boost::intrusive_ptr<IGESSchema_GenericData> > properties;
    boost::intrusive_ptr<IGESSchema_GenericData>                   nameProperty;
    IGESBase_StatusNumber                                          status;

protected:
    //! The visitor's VisitEnter for the entity's own class.
    virtual bool Enter (IGESBase_EntityVisitor& theVisitor) = 0;

    //! The visitor's VisitLeave for the entity's own class.
    virtual void Leave (IGESBase_EntityVisitor& theVisitor) = 0;

    //! Appends what the visit of the entity descends into after its base
    //! part, in visiting order.
    virtual void CollectChildren (ChildList& theChildren) const;

    //! The visit of theRoot; see Accept.
    static void Traverse (IGESSchema_BaseEntity& theRoot, IGESBase_EntityVisitor& theVisitor, bool theDeep);

public:
    //! Appends theEntity to theChildren when it is not null.
    static void AddChild (ChildList& theChildren, const IGESSchema_BaseEntity* theEntity)
    {
        if (theEntity) {
            theChildren.push_back (Child { const_cast<IGESSchema_BaseEntity*> (theEntity), false });
        }
    }

    //! Asks theFunctor about theReference; drops it when told to.
    template <typename T>
    static void CheckReference (ReferenceFunctor& theFunctor, boost::intrusive_ptr<T>& theReference)
    {
        if (theReference && theFunctor (*theReference)) {
            theReference.reset();
        }
    }

private:
    static void Walk (const Child& theStart, IGESBase_EntityVisitor& theVisitor, bool theDeep);
};

} // namespace internal
} // namespace velto

#endif
