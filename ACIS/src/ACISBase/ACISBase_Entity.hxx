#ifndef _ACISBase_Entity_HeaderFile
#define _ACISBase_Entity_HeaderFile

#include <ACISBase_ACISObject.hxx>
#include <ACISBase_Link.hxx>

namespace velto {
namespace internal {

class ACISBase_Attrib;
class ACISBase_Model;

//! A numbered record of an ACIS file. Its pointer fields are links: read as
//! record numbers, turned into handles by ResolveReferences once the whole
//! file is in memory.
class VELTO_EXPORT ACISBase_Entity : public ACISBase_ACISObject
{
public:
    ACISBase_Entity();
    ~ACISBase_Entity() override;

    //! Turns the references read into links; true when every one resolved.
    virtual bool ResolveReferences (const ACISBase_Model& theModel);

    //! Empties the links, the attribute link included, so that the cycles
    //! between records break.
    virtual void ClearReferences();

    //! Whether the object is an ACISBase_UnrecognizedEntity (not null).
    static bool IsUnrecognizedEntity (const ACISBase_Entity* theEntity);

    //! Resolves one link: a reference of 0 keeps the link as it is (empty,
    //! or set in memory); any other names a record, which must exist, be
    //! recognised and be a T, else the link ends empty and the result is
    //! false. The reference is 0 afterwards.
    template <typename T>
    static bool ResolveLink (ACISBase_Link<T>& theLink, const ACISBase_Model& theModel)
    {
        const int aKey = theLink.KeyValue();
        if (aKey == 0) {
            return true;
        }
        // The kernel's type test walks the class's parents: cheaper than a
        // dynamic_cast, which compares type names across libraries.
        ACISBase_Entity* aTarget = FindTarget (theModel, aKey);
        T*               aTyped  = aTarget && aTarget->IsKind (STANDARD_TYPE (T)) ? static_cast<T*> (aTarget) : nullptr;
        theLink.SetEntity (opencascade::handle<T> (aTyped));
        theLink.SetKey (0);
        return aTyped != nullptr;
    }

    //! ResolveLink for the link theField of this record: a link that does
    //! not resolve is noted in the model (ACISBase_Model::BrokenLinks), for
    //! the parser to report what its loss drops.
    template <typename T>
    bool ResolveLink (ACISBase_Link<T>& theLink, const ACISBase_Model& theModel, const char* theField) const
    {
        const int  aKey = theLink.KeyValue();
        const bool isOk = ResolveLink (theLink, theModel);
        if (!isOk) {
            NoteBrokenLink (theModel, theField, aKey);
        }
        return isOk;
    }

    //! The recognised entity stored under the reference's record number.
    static ACISBase_Entity* FindTarget (const ACISBase_Model& theModel, int theReference);

private:
    void NoteBrokenLink (const ACISBase_Model& theModel, const char* theField, int theReference) const;

public:
    ACISBase_Link<ACISBase_Attrib> attribute;  //!< first attribute of the chain
    int                            integer700; //!< follows the attribute from version 700 on

    DEFINE_STANDARD_RTTIEXT (ACISBase_Entity, ACISBase_ACISObject)
};

} // namespace internal
} // namespace velto

#endif
