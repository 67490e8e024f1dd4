// SPDX-License-Identifier: MIT
#pragma once
// Puts OrbimeterWidget in Qt Designer's widget box, so that a gauge can be
// dropped on a form, its properties set in the property editor and the form
// turned into code by uic (or loaded at run time by QUiLoader).
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class OrbimeterDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QDesignerCustomWidgetInterface_iid)
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit OrbimeterDesignerPlugin(QObject* parent = nullptr);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

 private:
  bool initialized_ = false;
};
