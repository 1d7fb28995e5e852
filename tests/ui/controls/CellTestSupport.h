// What the cell tests share: a bare owner window that counts its paintings,
// a listener that records what it is told, and the table's messages.
#pragma once

#include "ui/controls/BaseCell.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace uitest {

// A shown, fixed-size window for cells to draw into and put editors on.
class Owner : public QWidget {
public:
    explicit Owner(int width = 300, int height = 120)
    {
        setFixedSize(width, height);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
    int paints = 0;
    QRect lastPainted;
    zqBaseCell* cell = nullptr;  // drawn on every painting when set

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        lastPainted = e->rect();
        QPainter dc(this);
        dc.fillRect(rect(), Qt::white);
        if (cell)
            cell->Draw(dc);
    }
};

// Records every call and answers with `accept`.
struct RecordingListener : IZqCellListener {
    struct Call {
        QString field;
        QString oldValue;
        QString newValue;
    };
    bool accept = true;
    std::vector<Call> calls;

    bool OnValueChanged(const QString& field, QString oldValue, QString newValue) override
    {
        return Record(field, oldValue, newValue);
    }
    bool OnValueChanged(const QString& field, bool oldValue, bool newValue) override
    {
        return Record(field, oldValue ? "true" : "false", newValue ? "true" : "false");
    }
    bool OnValueChanged(const QString& field, std::int32_t oldValue, std::int32_t newValue) override
    {
        return Record(field, QString::number(oldValue), QString::number(newValue));
    }
    bool OnValueChanged(const QString& field, double oldValue, double newValue) override
    {
        return Record(field, QString::number(oldValue), QString::number(newValue));
    }

private:
    bool Record(const QString& field, const QString& oldValue, const QString& newValue)
    {
        calls.push_back({field, oldValue, newValue});
        return accept;
    }
};

// A cell on a bare owner with a recording listener, as a table would hold it.
template <typename Cell>
struct Placed {
    Owner owner;
    RecordingListener listener;
    Cell cell;

    explicit Placed(CRect rect = CRect(10, 10, 210, 35), const QString& name = QStringLiteral("Field"))
    {
        cell.SetOwner(&owner);
        cell.SetName(name);
        cell.SetCellListener(&listener);
        cell.SetRect(rect);
    }
};

// One message offered to a cell the way the table offers it.
struct Offer {
    bool result = false;
    bool needsRedraw = false;
};

inline Offer Send(zqBaseCell& cell, unsigned message, QPoint point, WPARAM wParam = 0,
                  CRect client = CRect(0, 0, 300, 120))
{
    Offer offer;
    offer.result = cell.OnMessage(message, 0, wParam, point, client, offer.needsRedraw);
    return offer;
}

inline Offer Click(zqBaseCell& cell, QPoint point)
{
    return Send(cell, WM_LBUTTONDOWN, point);
}

inline Offer Key(zqBaseCell& cell, unsigned virtualKey)
{
    return Send(cell, WM_KEYDOWN, QPoint(-1, -1), virtualKey);
}

}  // namespace uitest
