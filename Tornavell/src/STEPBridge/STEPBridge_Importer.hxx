#ifndef _STEPBridge_Importer_HeaderFile
#define _STEPBridge_Importer_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds the assemblies, parts and instances of a STEP file to the model,
//! PMI included, B-rep preferred.
class STEPBridge_Importer : public BridgeFrame_OptionsObject<TornavellLib_Importer>
{
public:
    //! The page's list of body types.
    enum BodyType
    {
        Auto,
        All,
        Solid,
        Surface,
        Wireframe
    };

    STEPBridge_Importer();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    int         PreferableRepresentationMask() override { return 1; }

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int BodyTypeIndex() const { return myBodyType; }

    //! The reader's representation type for a body type: the reader has a
    //! non-manifold surface type (4) between surface and wireframe.
    static int ReaderRepresentationType (int theBodyType);

private:
    int myBodyType;
};

} // namespace velto

#endif
