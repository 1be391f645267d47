#ifndef _ModelData_BaseObjectImpl_HeaderFile
#define _ModelData_BaseObjectImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_Datum.hxx>

#include <boost/uuid/uuid.hpp>

#include <vector>

namespace velto {

class ModelData_Appearance;

namespace internal {

//! Base of the implementation objects of all model objects: an ordered list
//! of shared attributes (datums). Attributes are appended at the back and
//! looked up from the front, so when a kind is present twice the first one
//! counts. The list has no lock: one thread builds an object, many may read.
class VELTO_EXPORT ModelData_BaseObjectImpl : public Base_HandledObject
{
public:
    typedef boost::intrusive_ptr<ModelData_Datum>                    DatumPtr;
    // A vector: objects hold a few datums, and an empty deque already takes
    // half a kilobyte, which files of hundreds of thousands of parts pay
    // four times per part.
    typedef std::vector<DatumPtr, Base_Allocator<DatumPtr> >         AttributeList;

    //! The class's type id (see ModelData_TypeIds).
    virtual int TypeId() const = 0;

    //! A new public handle of the matching public class over this object.
    virtual ModelData_BaseObject Construct() = 0;

    //! The first datum of the given kind, into theDatum; false (and
    //! theDatum untouched) when there is none.
    bool FindAttribute (const Standard_GUID& theGuid, DatumPtr& theDatum) const;

    //! Appends the datum (shared, not copied); false for a null pointer.
    bool AddAttribute (const DatumPtr& theDatum);

    //! Removes every datum of kind D; the others keep their order.
    template <typename D>
    void RemoveAttribute()
    {
        RemoveAttributes (D::GetTypeGuid());
    }

    //! Removes every datum of the given kind.
    void RemoveAttributes (const Standard_GUID& theGuid);

    //! The first datum of kind D, or null.
    template <typename D>
    D* FindDatum() const
    {
        return static_cast<D*> (FindFirst (D::GetTypeGuid()));
    }

    const AttributeList& Attributes() const { return myAttributes; }

    Base_UTF16String Name() const;
    void SetName (const Base_UTF16String& theName);

    //! The first GUID datum's value; the nil UUID when there is none.
    boost::uuids::uuid Guid() const;
    void SetGuid (const boost::uuids::uuid& theGuid);

    //! Appends a GUID datum with a fresh random GUID, without looking at the
    //! datums already there (an earlier GUID stays the object's GUID).
    void AddGuid();

    ModelData_Appearance Appearance() const;
    void SetAppearance (const ModelData_Appearance& theAppearance);

protected:
    ModelData_BaseObjectImpl() {}

    //! Copies the attribute list: the copy shares the datum objects.
    ModelData_BaseObjectImpl (const ModelData_BaseObjectImpl& theOther);

    ModelData_Datum* FindFirst (const Standard_GUID& theGuid) const;

protected:
    AttributeList myAttributes;
};

} // namespace internal
} // namespace velto

#endif
