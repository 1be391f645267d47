#ifndef _JTModelXDEG_PropertyConverter_HeaderFile
#define _JTModelXDEG_PropertyConverter_HeaderFile

#include <JT_ReaderParameters.hxx>

#include <ModelData_PropertyTable.hxx>

#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

class JTDS_LSG;

//! What the two property converters of a node share: the scene graph whose
//! atoms they read, the options, the factor from JT lengths to model
//! lengths and the table they fill; and the JT mass properties, which
//! become the model's standard properties in model units.
class VELTO_EXPORT JTModelXDEG_PropertyConverter
{
public:
    JTModelXDEG_PropertyConverter (const JTDS_LSG&            theLSG,
                                   const JT_ReaderParameters& theParameters,
                                   double                     theUnitCoef,
                                   ModelData_PropertyTable&   theTable)
        : myLSG (theLSG), myParameters (theParameters), myUnitCoef (theUnitCoef), myTable (theTable) {}

    //! theName (without "::") names a mass property, or with theWithBox the
    //! bounding box: true when it does, whether or not theText converted and
    //! was added.
    static bool AddMassProperty (const TCollection_ExtendedString& theName,
                                 const TCollection_ExtendedString& theText,
                                 double                            theUnitCoef,
                                 bool                              theWithBox,
                                 ModelData_PropertyTable&          theTable,
                                 bool&                             theIsAdded);

protected:
    const JTDS_LSG&          myLSG;
    JT_ReaderParameters      myParameters;
    double                   myUnitCoef;
    ModelData_PropertyTable& myTable;
};

} // namespace internal
} // namespace velto

#endif
