/*
 * Supplies the native writer's defaults: the implementation object sets its own options, then the
 * public constructor sets the level of detail through a reference accessor.
 */
#include <ModelData_WriterParameters.hxx>

#include <ModelData_RepresentationMask.hxx>
#include <ModelData_WriterParametersImpl.hxx>

#include <Base_Settings.hxx>

namespace velto {

namespace internal {

// The PMI default is read once, at construction.
ModelData_WriterParametersImpl::ModelData_WriterParametersImpl()
: myFileFormat (ModelData_Model::XML),
  myWriteProperties (true),
  myWritePMI (Base_Settings::Default()->BoolValue (Base_Settings::Writer_WritePMI, false)),
  myWriteLayers (true)
{
}

} // namespace internal

ModelData_WriterParameters::ModelData_WriterParameters()
: Base_WriterParameters (new internal::ModelData_WriterParametersImpl())
{
    PreferredLOD() = ModelData_RM_Poly;
}

ModelData_Model::FileFormatType ModelData_WriterParameters::FileFormat() const
{
    return Impl()->myFileFormat;
}

ModelData_Model::FileFormatType& ModelData_WriterParameters::FileFormat()
{
    return Impl()->myFileFormat;
}

internal::ModelData_WriterParametersImpl* ModelData_WriterParameters::Impl() const
{
    // The cast is unchecked and relies on the constructor having given the base an object of this
    // class.
    return static_cast<internal::ModelData_WriterParametersImpl*> (Base_WriterParameters::Impl().get());
}

} // namespace velto
