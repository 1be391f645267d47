#ifndef _IFCModelWG_Contexts_HeaderFile
#define _IFCModelWG_Contexts_HeaderFile

#include <Base_Macro.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class Base_WriterParametersImpl;
class IFC4Schema_IfcCartesianTransformationOperator3D;
class IFC4Schema_IfcGeometricRepresentationContext;
class IFC4Schema_IfcUnitAssignment;

//! What one written model shares: the representation context of every
//! shape representation, the project's unit assignment and the operator
//! of the mapped items.
class VELTO_EXPORT IFCModelWG_Contexts
{
public:
    //! The context alone; no units.
    IFCModelWG_Contexts();

    //! The context and the units: the parameters' length unit, radian and
    //! steradian.
    explicit IFCModelWG_Contexts (const Base_WriterParametersImpl& theParameters);

    ~IFCModelWG_Contexts();

    //! Makes a new representation context, and a new mapped items' operator.
    void Init();

    boost::intrusive_ptr<IFC4Schema_IfcGeometricRepresentationContext> RepresentationContext;
    boost::intrusive_ptr<IFC4Schema_IfcUnitAssignment>                 UnitAssignment;
    //! One per written model, so that writers on several threads share none.
    boost::intrusive_ptr<IFC4Schema_IfcCartesianTransformationOperator3D> TransformationOperator;
};

} // namespace internal
} // namespace velto

#endif
