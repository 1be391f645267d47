#ifndef _IFC_ReaderParameters_HeaderFile
#define _IFC_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

class VELTO_EXPORT IFC_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    IFC_ReaderParametersImpl();
    ~IFC_ReaderParametersImpl() override;

    //! Openings met as members of the structure, and spaces without members
    //! of their own, are left out of the model.
    bool myIgnoreVirtualObjects;
};

} // namespace internal

class VELTO_EXPORT IFC_ReaderParameters : public Base_ReaderParameters
{
public:
    IFC_ReaderParameters();

    bool  IgnoreVirtualObjects() const;
    bool& IgnoreVirtualObjects();

    const internal::IFC_ReaderParametersImpl& IfcImpl() const;
    internal::IFC_ReaderParametersImpl&       IfcImpl();

    //! The options object itself, shared.
    std::shared_ptr<internal::IFC_ReaderParametersImpl> SharedIfcImpl() const;
};

} // namespace velto

#endif
