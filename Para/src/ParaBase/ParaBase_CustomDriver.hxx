#ifndef _ParaBase_CustomDriver_HeaderFile
#define _ParaBase_CustomDriver_HeaderFile

#include <ParaBase_RMDriver.hxx>

#include <string>

namespace velto {
namespace internal {

//! The reader of a node type that a file describes and the built-in schema
//! does not know; its nodes are ParaBase_UnrecognizedEntity.
class VELTO_EXPORT ParaBase_CustomDriver : public ParaBase_RMDriver
{
public:
    ParaBase_CustomDriver (int theTypeId, const std::string& theTypeName);

    int                                     TypeId (int) const override { return myTypeId; }
    const char*                             TypeName() const override { return myTypeName.c_str(); }
    opencascade::handle<ParaBase_Entity>    NewEmpty() const override;
    boost::intrusive_ptr<ParaBase_RMDriver> EmptyClone() const override;

    DEFINE_STANDARD_RTTIEXT (ParaBase_CustomDriver, ParaBase_RMDriver)

private:
    int         myTypeId;
    std::string myTypeName;
};

} // namespace internal
} // namespace velto

#endif
