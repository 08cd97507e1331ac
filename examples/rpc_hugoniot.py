#!/usr/bin/python3
"""A client of the program's RPC service: sends command lines to a running
zul (the GUI with the service beside it, `zul -p rpc`), reads the JSON of
what each line stored, and plots a classified Hugoniot locus to a PNG.

    # Run: python3 rpc_hugoniot.py --start zul --journal session.out --png locus.png

With --start the client starts the program itself on a free loopback port
and ends it with "Quit" when done; the program opens its GUI, so it needs a
display (xvfb-run -a python3 rpc_hugoniot.py --start ../build/bin/zul on a
machine without one). Without --start it connects to a program already
running (--connect, by default 127.0.0.1:50051, where `zul -p rpc` listens;
50052 for a program named dodu, 50053 for tamsin) and leaves it running.

It needs Debian's python3-grpcio, python3-protobuf and python3-matplotlib
(run it with /usr/bin/python3). It does not compile the service's .proto:
it asks the server for it through gRPC server reflection and builds the
request and answer types of `zulrpc.ZULrpc/execCommand` from the file
descriptors the server sends. Debian has no package of the reflection
client, so its messages are declared below with protobuf's descriptor API,
from grpc/reflection/v1alpha/reflection.proto.

What it prints (the figures of example 01-hugoniot.in, from the JSON):

    # expect stdout: service zulrpc.ZULrpc: execCommand(zulrpc.Command) returns (zulrpc.Response)
    # expect stdout: Hugoniot at point: 0.2 0.3 -> reference state 0.2 0.3
    # expect stdout: edge so = 0: state 0.3485 0.0000, speed 0.7894, Slow_Shock_++-+
    # expect stdout: edge so = 0: state 0.0749 0.0000, speed 0.7894, Overcompressive_++--
    # expect stdout: edge sw = 0: state 0.0000 0.3850, speed 0.5263, Slow_Shock_++-+
    # expect stdout: Fast_Left_Sonic_-0-- at 0.1832 0.6201, speed 1.8900
    # expect stdout: plotted * pieces of * states to locus.png
    # expect stdout: Quit: the program ended with status 0
"""

import argparse
import json
import queue
import socket
import subprocess
import sys
import threading

import grpc
from google.protobuf import descriptor_pb2, descriptor_pool, message_factory

REFLECTION = "grpc.reflection.v1alpha"
SERVICE = "zulrpc.ZULrpc"
METHOD = "execCommand"


def message_class(pool, full_name):
    """The message class of a type of the pool (protobuf 4.21 and later)."""
    desc = pool.FindMessageTypeByName(full_name)
    if hasattr(message_factory, "GetMessageClass"):
        return message_factory.GetMessageClass(desc)
    return message_factory.MessageFactory(pool).GetPrototype(desc)


def reflection_messages():
    """The request and response of the reflection service, as much of them
    as this client uses (fields keep their numbers; the others are skipped
    when an answer is parsed)."""
    f = descriptor_pb2.FileDescriptorProto(name="zul_client/reflection.proto", package=REFLECTION, syntax="proto3")
    T = descriptor_pb2.FieldDescriptorProto

    def message(name, fields, oneof=None):
        m = f.message_type.add(name=name)
        if oneof:
            m.oneof_decl.add(name=oneof)
        for number, field, kind, label, type_name, in_oneof in fields:
            d = m.field.add(name=field, number=number, type=kind, label=label)
            if type_name:
                d.type_name = f".{REFLECTION}.{type_name}"
            if in_oneof:
                d.oneof_index = 0

    one, many = T.LABEL_OPTIONAL, T.LABEL_REPEATED
    message("ServerReflectionRequest", [
        (1, "host", T.TYPE_STRING, one, None, False),
        (3, "file_by_filename", T.TYPE_STRING, one, None, True),
        (4, "file_containing_symbol", T.TYPE_STRING, one, None, True),
        (7, "list_services", T.TYPE_STRING, one, None, True),
    ], oneof="message_request")
    message("FileDescriptorResponse", [(1, "file_descriptor_proto", T.TYPE_BYTES, many, None, False)])
    message("ServiceResponse", [(1, "name", T.TYPE_STRING, one, None, False)])
    message("ListServiceResponse", [(1, "service", T.TYPE_MESSAGE, many, "ServiceResponse", False)])
    message("ErrorResponse", [(1, "error_code", T.TYPE_INT32, one, None, False),
                              (2, "error_message", T.TYPE_STRING, one, None, False)])
    message("ServerReflectionResponse", [
        (1, "valid_host", T.TYPE_STRING, one, None, False),
        (2, "original_request", T.TYPE_MESSAGE, one, "ServerReflectionRequest", False),
        (4, "file_descriptor_response", T.TYPE_MESSAGE, one, "FileDescriptorResponse", True),
        (6, "list_services_response", T.TYPE_MESSAGE, one, "ListServiceResponse", True),
        (7, "error_response", T.TYPE_MESSAGE, one, "ErrorResponse", True),
    ], oneof="message_response")
    pool = descriptor_pool.DescriptorPool()
    pool.Add(f)
    return (message_class(pool, f"{REFLECTION}.ServerReflectionRequest"),
            message_class(pool, f"{REFLECTION}.ServerReflectionResponse"))


class Reflection:
    """Questions to the server's reflection service, one stream of them."""

    def __init__(self, channel):
        self.Request, self.Response = reflection_messages()
        self.call = channel.stream_stream(f"/{REFLECTION}.ServerReflection/ServerReflectionInfo",
                                          request_serializer=self.Request.SerializeToString,
                                          response_deserializer=self.Response.FromString)

    def ask(self, requests):
        answers = list(self.call(iter(requests), timeout=30))
        for a in answers:
            if a.WhichOneof("message_response") == "error_response":
                raise RuntimeError(f"reflection: {a.error_response.error_message}")
        return answers

    def services(self):
        [a] = self.ask([self.Request(list_services="*")])
        return [s.name for s in a.list_services_response.service]

    def pool_with(self, symbol):
        """A descriptor pool holding the file that defines the symbol and
        the files it imports (asked for by name until none is missing)."""
        pool, added, files = descriptor_pool.DescriptorPool(), set(), {}
        pending = [self.Request(file_containing_symbol=symbol)]
        while pending:
            for a in self.ask(pending):
                for raw in a.file_descriptor_response.file_descriptor_proto:
                    fd = descriptor_pb2.FileDescriptorProto.FromString(raw)
                    files[fd.name] = fd
            pending = [self.Request(file_by_filename=d) for fd in files.values() for d in fd.dependency
                       if d not in files]

        def add(name):  # dependencies first
            if name in added:
                return
            for d in files[name].dependency:
                add(d)
            pool.Add(files[name])
            added.add(name)

        for name in list(files):
            add(name)
        return pool


class Client:
    """execCommand of the program's service, with its types from reflection."""

    def __init__(self, address):
        self.channel = grpc.insecure_channel(address)
        grpc.channel_ready_future(self.channel).result(timeout=60)
        reflection = Reflection(self.channel)
        if SERVICE not in reflection.services():
            raise RuntimeError(f"{address} serves no {SERVICE}")
        pool = reflection.pool_with(SERVICE)
        method = pool.FindServiceByName(SERVICE).FindMethodByName(METHOD)
        self.Command = message_class(pool, method.input_type.full_name)
        Response = message_class(pool, method.output_type.full_name)
        # The command's one field: the text of the line.
        self.text_field = method.input_type.fields[0].name
        self.signature = (f"service {SERVICE}: {METHOD}({method.input_type.full_name}) "
                          f"returns ({method.output_type.full_name})")
        self.call = self.channel.unary_unary(f"/{SERVICE}/{METHOD}", request_serializer=self.Command.SerializeToString,
                                             response_deserializer=Response.FromString)

    def send(self, line):
        """The JSON of what the line stored; a failed line raises with its error lines."""
        answer = self.call(self.Command(**{self.text_field: line}), timeout=120)
        return json.loads(answer.result) if answer.result else None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start(program, journal):
    """`program -p rpc` on a free loopback port, once it says it listens;
    a port taken meanwhile by another process is tried again with another."""
    for _ in range(5):
        address = f"127.0.0.1:{free_port()}"
        argv = [program, "-p", "rpc", "--listen", address] + (["-o", journal] if journal else [])
        proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
        lines = queue.Queue()
        threading.Thread(target=lambda: [lines.put(l) for l in proc.stderr] + [lines.put(None)],
                         daemon=True).start()
        while True:
            try:
                line = lines.get(timeout=60)
            except queue.Empty:
                line = None
            if line is None or "failed to start server" in line:
                proc.kill()
                proc.wait()
                break
            if line.startswith("ZUL RPC server: listening on"):
                return proc, address
    raise RuntimeError(f"{program} did not start its service")


def classified_pieces(locus):
    """The pieces of a classified locus from its JSON: (type, states, speeds),
    the type of a piece being that of its inner states (its ends may be
    sonic points or the reference state)."""
    pieces = []
    for line in locus["classification_"]["classif_"]["plCurve_"]:
        states = [tuple(p["coords"]["data_"][:2]) for p in line]
        speeds = [p["shockSpeed"] for p in line]
        types = [p["viscSignsType"] for p in line]
        pieces.append((types[len(types) // 2], states, speeds, types))
    return pieces


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--connect", default="127.0.0.1:50051", help="address of a running zul -p rpc")
    parser.add_argument("--start", metavar="PROGRAM", help="start PROGRAM -p rpc and quit it at the end")
    parser.add_argument("--journal", help="with --start: the program's output file, its journal")
    parser.add_argument("--png", default="locus.png", help="the picture of the locus")
    parser.add_argument("--state", nargs=2, type=float, default=(0.2, 0.3), metavar=("SW", "SO"))
    args = parser.parse_args()

    proc, address = start(args.start, args.journal) if args.start else (None, args.connect)
    try:
        client = Client(address)
        print(client.signature)
        report(client, args.state, args.png)
        if proc:
            try:
                client.send("Quit")
            except grpc.RpcError:
                pass  # the program may end before it answers
            print(f"Quit: the program ended with status {proc.wait(timeout=60)}")
        return 0
    except grpc.RpcError as e:
        # A line that fails answers UNKNOWN, with its error lines.
        print(f"the line failed: {e.code().name}: {e.details()}")
        return 1
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()


def report(client, state, png):
    """The locus of the state: its figures printed, its picture drawn."""
    line = "Hugoniot at point: %g %g" % tuple(state)
    locus = client.send(line)
    print(f"{line} -> reference state %g %g" % tuple(locus["refState_"]["data_"][:2]))
    pieces = classified_pieces(locus)

    # The states on the edges of the triangle, then the sonic points, each
    # once (a piece's end is the next piece's start).
    boundary, seen = 1e-6, set()

    def once(text):
        if text not in seen:
            seen.add(text)
            print(text)

    for edge in ("so", "sw"):
        for kind, states, speeds, _ in pieces:
            for (sw, so), speed in zip(states, speeds):
                if (so if edge == "so" else sw) < boundary:
                    once(f"edge {edge} = 0: state {sw:.4f} {so:.4f}, speed {speed:.4f}, {kind}")
    for _, states, speeds, types in pieces:
        for (sw, so), speed, t in zip(states, speeds, types):
            if "Sonic" in t:
                once(f"{t} at {sw:.4f} {so:.4f}, speed {speed:.4f}")

    plot(pieces, state, png)
    print(f"plotted {len(pieces)} pieces of {sum(len(p[1]) for p in pieces)} states to {png}")


def plot(pieces, state, png):
    """The pieces in the saturation triangle, one colour per type."""
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, ax = plt.subplots(figsize=(6, 5.5))
    ax.plot([0, 1, 0, 0], [0, 0, 1, 0], color="black", linewidth=0.8)
    colours = {}
    for kind, states, _, _ in pieces:
        first = kind not in colours
        colour = colours.setdefault(kind, f"C{len(colours) % 10}")
        ax.plot([s[0] for s in states], [s[1] for s in states], color=colour, label=kind if first else None)
    ax.plot(*state, "ko")
    ax.set_xlabel("sw")
    ax.set_ylabel("so")
    ax.set_aspect("equal")
    ax.set_title("Hugoniot locus of (%g, %g)" % tuple(state))
    ax.legend(fontsize=7, loc="upper right")
    fig.savefig(png, dpi=100)
    plt.close(fig)


if __name__ == "__main__":
    sys.exit(main())
