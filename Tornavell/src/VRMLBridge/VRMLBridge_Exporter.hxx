/*
 * Binds the shared scene exporter to VRML_Writer, so that only the constructor and the format's
 * name, extensions and icon are declared here.
 */
#ifndef _VRMLBridge_Exporter_HeaderFile
#define _VRMLBridge_Exporter_HeaderFile

#include <BridgeFrame_SceneExporter.hxx>
#include <VRML_Writer.hxx>

namespace velto {

//! Writes the model as VRML 2.0 text.
class VRMLBridge_Exporter : public BridgeFrame_SceneExporter<VRML_Writer>
{
public:
    VRMLBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
};

} // namespace velto

#endif
