#ifndef _ACIS_Writer_Private_HeaderFile
#define _ACIS_Writer_Private_HeaderFile

#include <ACISBase_MDriverTable.hxx>
#include <ACIS_WriterParameters.hxx>
#include <Base_Writer_Private.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {
class Base_ProgressStatus;

namespace internal {

class ACISBase_Model;

//! The ACIS writer's side of the common writer: the ACIS model of the last
//! successful transfer and the process-wide table of record writers.
class VELTO_EXPORT ACIS_Writer_Private : public Base_Writer_Private
{
public:
    ACIS_Writer_Private();
    ~ACIS_Writer_Private() override;

    bool Transfer (const ModelData_Model& theModel);

    //! False, with the reason logged, for a target version outside the
    //! versions the records can be laid out for, and for any failure of the
    //! conversion; the writer then holds no model.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! A body transform may scale and reflect, but readers such as ezdxf
    //! apply only its matrix: the geometry carries both.
    bool NeedsRigidPlacements() const override { return true; }

    //! Throws on failures of the conversion.
    static bool Transfer (const ModelData_Model&                   theModel,
                          const ModelData_SceneGraphElementFilter& theFilter,
                          std::shared_ptr<ACISBase_Model>&         theResult,
                          Base_ProgressStatus&                     theStatus,
                          const ACIS_WriterParameters&             theParameters,
                          const std::shared_ptr<Base_RWInfo>&      theRWInfo);

    static bool Transfer (const ModelData_Model&              theModel,
                          std::shared_ptr<ACISBase_Model>&    theResult,
                          const ACIS_WriterParameters&        theParameters,
                          const std::shared_ptr<Base_RWInfo>& theRWInfo);

    //! False before a successful transfer; no file is made then.
    bool WriteFile (const Base_UTF16String& thePath) override;
    bool WriteFile (std::ostream& theStream) override;

    static bool WriteFile (const std::shared_ptr<ACISBase_Model>& theModel, Base_ProgressStatus& theStatus, std::ostream& theStream);
    static bool WriteFile (const std::shared_ptr<ACISBase_Model>& theModel, const TCollection_ExtendedString& thePath);

    const ACIS_WriterParameters& Parameters() const { return myParameters; }
    ACIS_WriterParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<ACISBase_Model>& Model() const { return myModel; }

    //! The writer drivers, registered on the first call that finds the link
    //! empty. Takes no lock: ACISBase_Helper::InitStatic makes the first
    //! call.
    static opencascade::handle<ACISBase_MDriverTable>& GetWMDriverTable();

private:
    ACIS_WriterParameters           myParameters;
    std::shared_ptr<ACISBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
