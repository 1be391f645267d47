#ifndef _VRMLRM_ExternProtoDriver_HeaderFile
#define _VRMLRM_ExternProtoDriver_HeaderFile

#include <Base_String.hxx>
#include <VRMLRM_Driver.hxx>

#include <memory>

namespace velto {
namespace internal {

//! One EXTERNPROTO of a file: a prototype whose body lies in another file,
//! which is not fetched. Its instances are passed over and counted, to be
//! told with the prototype's name and where it lies; those of a name the
//! reader knows besides the language's types (EditableTransform, a
//! Transform of its fields) are read so, and told as read so.
class VELTO_EXPORT VRMLRM_ExternProtoDriver : public VRMLRM_Driver
{
public:
    typedef Base_String::StringType        StringType;
    typedef std::shared_ptr<VRMLRM_Driver> DriverPtr;

    //! Reads the interface and the URL list that follow the prototype's name.
    static std::shared_ptr<VRMLRM_ExternProtoDriver> MakeDriver (const StringType& theName, ViewType& theView);

    VRMLRM_ExternProtoDriver (const StringType& theName, const StringType& theUrl, const DriverPtr& theKnown = DriverPtr())
    : myName (theName), myUrl (theUrl), myKnown (theKnown)
    {}

    //! Passes over the instance's body and counts it; gives no node (or the
    //! known driver's node).
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;

private:
    StringType myName;
    StringType myUrl;   //!< the first of the declaration's URLs
    DriverPtr  myKnown; //!< the reader's own driver of the name, if any
};

} // namespace internal
} // namespace velto

#endif
