// The right pane: the editor of the element selected in the tree. For now it
// shows its title strip over the theme colour and hears the hints; the
// property pages take their place in it.
#pragma once

#include "ui/app/ProjectDoc.h"

#include <QWidget>

class CProjectItemView : public QWidget, public IProjectView {
    Q_OBJECT
public:
    explicit CProjectItemView(CProjectDoc* document, QWidget* parent = nullptr);
    ~CProjectItemView() override;

    CProjectDoc* GetDocument() const { return document_; }
    void OnUpdate(IProjectView* sender, int hint) override;

    QSize sizeHint() const override { return QSize(100, 100); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CProjectDoc* document_;
};
