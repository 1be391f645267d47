#ifndef _STEPModelWG_Contexts_HeaderFile
#define _STEPModelWG_Contexts_HeaderFile

#include <Base_Macro.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class STEP_WriterParametersImpl;
class STEPSchema_ApplicationContext;
class STEPSchema_ApplicationProtocolDefinition;
class STEPSchema_GeometricRepresentationContext;
class STEPSchema_GlobalUnitAssignedContext;
class STEPSchema_ProductContext;
class STEPSchema_ProductDefinitionContext;

//! The context and unit entities that every product and representation of
//! one written file points to. Copies share the entities; nothing here
//! changes after construction.
class VELTO_EXPORT STEPModelWG_Contexts
{
public:
    //! Contexts without units: serves no representation.
    STEPModelWG_Contexts();

    //! The writer's form: the parameters' length unit, radian and steradian.
    explicit STEPModelWG_Contexts (const STEP_WriterParametersImpl& theParameters);

    //! Conversion-based length and plane-angle units of theLengthFactor
    //! millimetres and theAngleFactor radians, for files that declare the
    //! units of another file.
    STEPModelWG_Contexts (double theLengthFactor, double theAngleFactor);

    ~STEPModelWG_Contexts();

    //! Makes members 1 to 5 anew.
    void Init();

public:
    boost::intrusive_ptr<STEPSchema_ApplicationContext>             ApplicationContext;
    boost::intrusive_ptr<STEPSchema_ApplicationProtocolDefinition>  ApplicationProtocolDefinition;
    boost::intrusive_ptr<STEPSchema_ProductContext>                 ProductContext;
    boost::intrusive_ptr<STEPSchema_ProductDefinitionContext>       ProductDefinitionContext;
    boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext> GeometricContext;
    boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>      UnitContext; //!< length, plane angle, solid angle
};

} // namespace internal
} // namespace velto

#endif
