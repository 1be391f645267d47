#ifndef _VRMLRM_ExternProtoDriver_HeaderFile
#define _VRMLRM_ExternProtoDriver_HeaderFile

#include <Base_String.hxx>
#include <VRMLRM_Driver.hxx>

#include <memory>

namespace velto {
namespace internal {

//! One EXTERNPROTO of a file: a prototype whose body lies in another file,
//! which is not fetched. Its instances are passed over and counted, to be
//! told with the prototype's name and where it lies.
class VELTO_EXPORT VRMLRM_ExternProtoDriver : public VRMLRM_Driver
{
public:
    typedef Base_String::StringType StringType;

    //! Reads the interface and the URL list that follow the prototype's name.
    static std::shared_ptr<VRMLRM_ExternProtoDriver> MakeDriver (const StringType& theName, ViewType& theView);

    VRMLRM_ExternProtoDriver (const StringType& theName, const StringType& theUrl) : myName (theName), myUrl (theUrl) {}

    //! Passes over the instance's body and counts it; gives no node.
    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;

private:
    StringType myName;
    StringType myUrl; //!< the first of the declaration's URLs
};

} // namespace internal
} // namespace velto

#endif
