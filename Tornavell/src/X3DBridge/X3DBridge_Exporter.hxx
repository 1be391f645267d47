/*
 * Binds the scene exporter template to the X3D writer, which leaves this class only a constructor
 * and the format's descriptive strings.
 */
#ifndef _X3DBridge_Exporter_HeaderFile
#define _X3DBridge_Exporter_HeaderFile

#include <BridgeFrame_SceneExporter.hxx>
#include <X3D_Writer.hxx>

namespace velto {

//! Writes the model as X3D XML.
class X3DBridge_Exporter : public BridgeFrame_SceneExporter<X3D_Writer>
{
public:
    X3DBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
};

} // namespace velto

#endif
