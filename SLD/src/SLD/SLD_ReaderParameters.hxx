#ifndef _SLD_ReaderParameters_HeaderFile
#define _SLD_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {
namespace internal {

//! The SolidWorks reader's options behind SLD_ReaderParameters: the common
//! ones, with metres as the default length unit.
class VELTO_EXPORT SLD_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    SLD_ReaderParametersImpl();
    ~SLD_ReaderParametersImpl() override;
};

} // namespace internal

//! Options of the SolidWorks reader: the common reader options; a model is
//! read in metres unless another length unit is set. Copies share one set
//! of options.
class VELTO_EXPORT SLD_ReaderParameters : public Base_ReaderParameters
{
public:
    SLD_ReaderParameters();
};

} // namespace velto

#endif
