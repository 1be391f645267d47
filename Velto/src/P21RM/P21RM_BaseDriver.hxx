#ifndef _P21RM_BaseDriver_HeaderFile
#define _P21RM_BaseDriver_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <boost/utility/string_view.hpp>

#include <new>
#include <string>

namespace velto {
namespace internal {

class P21RM_ParserContext;

//! Reader of one keyword: makes an empty entity of its class and fills it
//! from the parameter text of a record. Drivers hold no state, so one driver
//! object serves every record of its keyword on any number of threads.
class VELTO_EXPORT P21RM_BaseDriver
{
public:
    typedef Base_String::StringType StringType;

    virtual ~P21RM_BaseDriver();

    //! A new, empty entity of the driver's class.
    virtual P21Schema_EntityPtr NewEmpty() const = 0;

    //! Fills theEntity from the parameter text at the front of theText,
    //! consuming it; with theWithSupertypes the inherited attributes are
    //! read first, in file order.
    virtual void Paste (boost::string_view&        theText,
                        P21Schema_BaseEntity&      theEntity,
                        const P21RM_ParserContext& theContext,
                        bool                       theWithSupertypes) const = 0;

    //! Fills theEntity from a whole parameter text.
    void Paste (const StringType&          theParameters,
                P21Schema_BaseEntity&      theEntity,
                const P21RM_ParserContext& theContext,
                bool                       theWithSupertypes) const;

    //! Whether the driver reads the parts of a complex instance, each with
    //! its own parameters, rather than one parameter list.
    virtual bool ReadsParts() const { return false; }

    //! The names of the attributes of the records it reads, in file order
    //! and separated by spaces, as the schema's table gives them (see
    //! P21RM_SchemaTables::FillDrivers); empty where the table has none.
    void SetAttributeNames (const char* theNames) { myAttributeNames = theNames ? theNames : ""; }

    //! The name of attribute theIndex (from 0) of its records; empty when
    //! the table gives none.
    std::string AttributeName (size_t theIndex) const;

    //! Makes a new entity and fills it from the front of theText.
    P21Schema_EntityPtr Paste (boost::string_view&        theText,
                               const P21RM_ParserContext& theContext,
                               bool                       theWithSupertypes) const;

    static void* operator new (size_t theSize)
    {
        void* aPtr = velto_malloc (theSize);
        if (!aPtr) {
            throw std::bad_alloc();
        }
        return aPtr;
    }
    static void operator delete (void* thePtr) { velto_free (thePtr); }

private:
    const char* myAttributeNames = "";
};

} // namespace internal
} // namespace velto

#endif
