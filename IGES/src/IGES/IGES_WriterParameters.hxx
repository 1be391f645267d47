#ifndef _IGES_WriterParameters_HeaderFile
#define _IGES_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {
namespace internal {

//! The IGES writer's options: so far the common ones (concurrency,
//! deterministic writing) with their defaults from the settings.
class VELTO_EXPORT IGES_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    IGES_WriterParametersImpl();
    ~IGES_WriterParametersImpl() override;

    //! 1: layers are written as property entities as well as level numbers;
    //! from the setting "VELTO_IGES_WRITE_LAYERSMODE" (0 when unset).
    int myLayersMode;
};

} // namespace internal

//! Options of the IGES writer; copies share their options.
class VELTO_EXPORT IGES_WriterParameters : public Base_WriterParameters
{
public:
    //! Default options.
    IGES_WriterParameters();
};

} // namespace velto

#endif
