#pragma once

// The furnace's program memory: fixed programs of the material manufacturers,
// service programs and the operator's own programs, with the program transfer
// text exchanged with the panel and a JSON file form for start sets and state.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace ovcsim {

struct Segment
{
    int rate = 0; // degrees Celsius per minute
    int temp = 0; // target temperature, degrees Celsius
    int hold = 0; // hold time, minutes
    bool operator==(const Segment& o) const { return rate == o.rate && temp == o.temp && hold == o.hold; }
};

struct FurnaceProgram
{
    QString name;
    QString manufacturer = QStringLiteral("user");
    QString material;
    bool favorite = false;
    QList<Segment> segments;

    bool isUser() const { return manufacturer == QLatin1String("user"); }
    bool isService() const { return manufacturer == QLatin1String("service"); }
    bool isFixed() const { return !isUser() && !isService(); }
    int maxTemp() const;

    // "[metainfo];name=...;manufacturer=...;material=...;favorite=...;[1];rate=..;temp=<K>;hold=<s>;..."
    QString toTransferText() const;
    // Reads a transfer text (without the "heatfile==" keyword). Everything odd in
    // it is described in *problems (one line each); the program is still filled
    // as far as possible.
    static FurnaceProgram fromTransferText(const QString& text, QStringList* problems = nullptr, int maxRate = 0);

    QJsonObject toJson() const;
    static FurnaceProgram fromJson(const QJsonObject& o);
    bool operator==(const FurnaceProgram& o) const;
};

class ProgramMemory
{
public:
    const QList<FurnaceProgram>& programs() const { return m_programs; }
    int count() const { return m_programs.size(); }
    void clear() { m_programs.clear(); }
    int indexOf(const QString& name) const;
    FurnaceProgram* find(const QString& name);
    // Replaces the program of the same name in place or appends it. Returns true if it replaced one.
    bool store(const FurnaceProgram& program);
    bool remove(const QString& name);
    // Removes every own ("user") program; returns how many.
    int removeUserPrograms();

    // The built-in start set: fixed programs of three manufacturers, service
    // programs and a few own programs, two of them favourites.
    static ProgramMemory defaults(bool withArgon = false);

    // A file is either JSON ({"programs": [...]}) or one transfer text per line
    // (optionally starting with "heatfile=="; empty lines and lines starting
    // with '#' are skipped).
    bool load(const QString& path, QString* error);
    QJsonArray toJsonArray() const;
    void fromJsonArray(const QJsonArray& array);

private:
    QList<FurnaceProgram> m_programs;
};

} // namespace ovcsim
