#ifndef _Para_Writer_Private_HeaderFile
#define _Para_Writer_Private_HeaderFile

#include <Base_DriverTable.hxx>
#include <Base_Macro.hxx>
#include <Base_Writer_Private.hxx>
#include <Para_WriterParameters.hxx>

#include <Standard_Handle.hxx>
#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <ostream>

namespace velto {
class Base_ProgressStatus;
class ModelData_Model;
class ModelData_Part;

namespace internal {

class ParaBase_Model;
class ParaBase_WMDriver;
class ModelData_SceneGraphElementFilter;

//! The private part of the Parasolid writer: the XT model of the last
//! transfer, the options, and the static forms other libraries call (the JT
//! writer converts single parts and formats their models into its streams;
//! the reader's savers write XT files).
class VELTO_EXPORT Para_Writer_Private : public Base_Writer_Private
{
public:
    typedef Base_DriverTable<opencascade::handle<ParaBase_WMDriver> > DriverTable;

    Para_Writer_Private();
    ~Para_Writer_Private() override;

    //! Replaces the model; false (with the reason logged) when nothing could
    //! be converted or the conversion threw.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! The static path form with the transferred model.
    bool WriteFile (const Base_UTF16String& thePath) override;

    //! Neutral binary with the text header.
    bool WriteFile (std::ostream& theStream) override;
    bool WriteFile (std::ostream& theStream, bool theIsBinary);
    bool WriteFile (std::ostream& theStream, bool theIsBinary, bool theSkipHeader);

    //! Every distinct part the filter accepts into a new model stored in
    //! theModel at once (also when the transfer then fails). False when no
    //! node stands at the top of the product structure. Throws on failures
    //! outside single parts and bodies.
    static bool Transfer (const ModelData_Model&                   theModel,
                          const ModelData_SceneGraphElementFilter& theFilter,
                          std::shared_ptr<ParaBase_Model>&         theResult,
                          Base_ProgressStatus&                     theStatus,
                          const Para_WriterParameters&             theParameters,
                          const std::shared_ptr<Base_RWInfo>&      theRWInfo);

    static bool Transfer (const ModelData_Model&              theModel,
                          std::shared_ptr<ParaBase_Model>&    theResult,
                          const Para_WriterParameters&        theParameters,
                          const std::shared_ptr<Base_RWInfo>& theRWInfo);

    //! One part alone, named theName.
    static bool Transfer (const ModelData_Part&               thePart,
                          const TCollection_ExtendedString&   theName,
                          std::shared_ptr<ParaBase_Model>&    theResult,
                          Base_ProgressStatus&                theStatus,
                          const Para_WriterParameters&        theParameters,
                          const std::shared_ptr<Base_RWInfo>& theRWInfo);

    //! Writes the model as a transmit file at the stream's position: neutral
    //! binary or text, with or without the text header, under the C locale
    //! when asked. False, with nothing written, when there is no model, the
    //! model holds no node, or the formatter refuses it.
    //! Its writing stops, false, when theStatus is canceled on the way.
    static bool WriteFile (const std::shared_ptr<ParaBase_Model>& theModel,
                           std::ostream&                          theStream,
                           bool                                   theIsBinary,
                           bool                                   theSkipHeader,
                           bool                                   theUseCLocale,
                           const Base_ProgressStatus*             theStatus = nullptr);

    //! Writes the model to the path, making its folders: neutral binary when
    //! the extension contains "_b", text otherwise (also without any
    //! extension); the header's file name and key come from the path. False,
    //! with no file, for a model without nodes, a path whose folder cannot
    //! be made or a file that cannot be opened.
    static bool WriteFile (const std::shared_ptr<ParaBase_Model>& theModel, const TCollection_ExtendedString& thePath,
                           const Base_ProgressStatus* theStatus = nullptr);

    //! The writer driver of every node class, keyed by its class; made on the
    //! first call (ParaBase_Helper::InitStatic makes that call).
    static DriverTable& GetDriverTable();

    const Para_WriterParameters& Parameters() const { return myParameters; }
    Para_WriterParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<ParaBase_Model>& Model() const { return myModel; }

private:
    Para_WriterParameters           myParameters;
    std::shared_ptr<ParaBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
