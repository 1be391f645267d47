#ifndef _ModelData_WriterParameters_HeaderFile
#define _ModelData_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>
#include <ModelData_Model.hxx>

namespace velto {

namespace internal {
class ModelData_WriterParametersImpl;
}

//! Parameters of ModelData_Model::Save: the native form (XML by default)
//! and the common writer options. Every polygonal level of detail is written
//! by default. Copies share one implementation object.
class VELTO_EXPORT ModelData_WriterParameters : public Base_WriterParameters
{
public:
    ModelData_WriterParameters();

    ModelData_Model::FileFormatType FileFormat() const;
    ModelData_Model::FileFormatType& FileFormat();

    internal::ModelData_WriterParametersImpl* Impl() const;
};

} // namespace velto

#endif
