#ifndef _ModelData_WriterParametersImpl_HeaderFile
#define _ModelData_WriterParametersImpl_HeaderFile

#include <Base_WriterParameters.hxx>
#include <ModelData_Model.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Values of the native writer parameters beside the common ones.
class VELTO_EXPORT ModelData_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    ModelData_WriterParametersImpl();

    ModelData_Model::FileFormatType myFileFormat; //!< XML by default
    bool                            myWriteProperties; //!< true
    bool                            myWritePMI;        //!< VELTO_WRITE_PMI, false when unset
    bool                            myWriteLayers;     //!< true
};

} // namespace internal
} // namespace velto

#endif
